/*
 * Keeps one store's data in two copies and a marker file. Opening reads both copies, takes the one
 * with the higher counter, repairs the other if needed, merges older data in and starts listening
 * for activation events. From then on flush() raises the counter and picks a copy by the state
 * those events set. DENY_FLG, set when the store could be neither read nor initialised, blocks
 * flushing. failure_ carries the cause of the last failed write to the process and the dialog.
 */
#include "data/store/my_file_object.h"

#include "data/store/store_process.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

// The marker and the error log hold one 32-bit integer 1, most significant byte first.
const std::string kFlagFileBytes("\0\0\0\1", 4);

// A missing or non-numeric value reads as 0, which openWithoutMarker takes as a copy without a
// counter.
int32_t intOf(const rt::Object& o, std::string_view key) {
    const rt::Value* v = o.get(key);
    return v && v->isNumber() ? rt::toInt32(v->asNumber()) : 0;
}

// The counter starts at 1, so a fresh copy passes the test for the current format in
// openWithoutMarker.
rt::Object freshData() { return rt::Object{{MyFileObject::kCounterKey, 1}}; }

// Copies every key of `from` over `into`. Values are plain values here, so nested arrays
// and objects arrive as copies, holes stay holes and nulls stay nulls.
void copyKeys(const rt::Object& from, rt::Object& into) {
    for (const auto& [key, value] : from) into.set(key, value);
}

int readCode(rt::StorageErrorKind kind) {
    switch (kind) {
        case rt::StorageErrorKind::None: return 0;
        case rt::StorageErrorKind::EndOfData: return MyFileObject::ERROR_TYPE_READ_EOF;
        case rt::StorageErrorKind::Io: return MyFileObject::ERROR_TYPE_READ_IO;
        case rt::StorageErrorKind::NotFound: return MyFileObject::ERROR_TYPE_NOTFOUND;
        default: return MyFileObject::ERROR_TYPE_READ_DEF;
    }
}

}  // namespace

MyFileObject& MyFileObject::getLocal(const std::string& fileName) { return StoreProcess::current().getLocal(fileName); }

MyFileObject::MyFileObject(PrivateLockClass, StoreProcess& process, std::string name)
    : process_(process), name_(std::move(name)) {}

int32_t MyFileObject::Copy::counter() const { return read() ? intOf(data(), kCounterKey) : 0; }

void MyFileObject::open() {
    if (process_.files().exists(file("_master"))) {
        Copy primary = readPrimary();
        Copy secondary = readSecondary();
        useNewerCopy(primary, secondary);
    } else {
        openWithoutMarker();
    }
    // Both steps end in a flush, which a denied store refuses, so they are left out for it.
    if (!DENY_FLG) {
        legacyCopy();
        reserveMerge();
    }
    listenForActivation();
    // ERROR_FLG belongs to the process, so a failure in a store opened earlier leads here too.
    if (process_.ERROR_FLG) process_.showFailureDialog();
}

MyFileObject::Copy MyFileObject::readPrimary() {
    Copy c;
    auto r = process_.files().readValue(file("_prim"));
    // What was decoded before a failed close is still good.
    if (r.closeFailed) rt::trace("save store " + name_ + ": closing the primary after reading failed");
    primaryCode = readCode(r.error);
    if (r.value && r.value->isObject()) {
        c.owned = std::move(r.value->asObject());
    } else {
        // A file that decodes to something other than an object is unreadable too. It needs a code
        // of its own, because useNewerCopy denies the store by these codes.
        if (!primaryCode) primaryCode = ERROR_TYPE_READ_DEF;
        if (primaryCode != ERROR_TYPE_NOTFOUND) rt::trace("save store " + name_ + ": primary unreadable: " + r.message);
    }
    return c;
}

MyFileObject::Copy MyFileObject::readSecondary() {
    Copy c;
    try {
        rt::ObjectEntry& entry = process_.objects().open(file("_seco"));
        // An entry without bytes counts as missing, not as damaged.
        if (entry.encodedSize() < 1) {
            secondaryCode = ERROR_TYPE_NOTFOUND;
        } else {
            secondaryCode = 0;
            c.entry = &entry.data;
        }
    } catch (const rt::StorageError& e) {
        rt::trace("save store " + name_ + ": secondary unreadable: " + e.what());
        secondaryCode = readCode(e.kind());
    }
    return c;
}

// Takes the copy with the higher counter, or the secondary when they are equal. The loser is
// rewritten only when more than 5 behind: counters 20 and 14 cause a rewrite, 20 and 15 do not,
// since a small lag is normal while flushes go to one copy at a time.
void MyFileObject::useNewerCopy(Copy& primary, Copy& secondary) {
    if (primary.read() && secondary.read()) {
        // Widened to 64 bits so that the difference of two 32-bit counters cannot overflow.
        int64_t p = primary.counter(), s = secondary.counter();
        if (p > s) {
            data = primary.take();
            loaded_iterator = static_cast<int32_t>(p);
            if (p - s > 5) secondaryWrite();
        } else {
            data = secondary.take();
            loaded_iterator = static_cast<int32_t>(s);
            if (s - p > 5) primaryWrite();
        }
    } else if (primary.read()) {
        // The counter is read before take(), which moves the data out of the primary.
        loaded_iterator = primary.counter();
        data = primary.take();
        secondaryWrite();
    } else if (secondary.read()) {
        loaded_iterator = secondary.counter();
        data = secondary.take();
        primaryWrite();
    } else {
        // A missing copy has a code as well, so a marker with both copies gone denies the store
        // just as two damaged ones do.
        if (primaryCode && secondaryCode) {
            int ignored = 0;
            writeFlagFile(file("_errorlog"), ignored);
            DENY_FLG = 1;
            process_.ERROR_FLG = true;
            rt::trace("save store " + name_ + ": neither copy can be read");
        }
        // The game still gets a usable object to read and write, though a denied store will not
        // save it.
        resetData();
        return;
    }
    deleteErrorLog();
}

void MyFileObject::openWithoutMarker() {
    auto& files = process_.files();
    auto& objects = process_.objects();
    // Copies that do not exist are not read, so a first start leaves their codes at 0 and goes on
    // to initialise().
    Copy primary = files.exists(file("_prim")) ? readPrimary() : Copy{};
    Copy secondary = objects.exists(file("_seco")) ? readSecondary() : Copy{};

    // Copies that carry a counter were written in the current format: only the marker was
    // lost, so keep them rather than initialising over them.
    if ((primary.read() && primary.counter() >= 1) || (secondary.read() && secondary.counter() >= 1)) {
        rt::trace("save store " + name_ + ": marker missing beside saved copies; keeping them");
        useNewerCopy(primary, secondary);
        writeFlagFile(file("_master"), masterCode);
        return;
    }

    // Old-format copies (no counter) with a readable modification time. The chosen one is
    // taken before initialising, which clears the secondary's entry.
    std::optional<int64_t> primaryTime, secondaryTime;
    if (primary.read()) primaryTime = files.modificationTime(file("_prim"));
    if (secondary.read()) secondaryTime = objects.modificationTime(file("_seco"));
    std::optional<rt::Object> old;
    // Equal times choose the secondary, as equal counters do in useNewerCopy.
    if (primaryTime && secondaryTime) old = *primaryTime > *secondaryTime ? primary.take() : secondary.take();
    else if (primaryTime) old = primary.take();
    else if (secondaryTime) old = secondary.take();

    bool initialised = initialise();
    // With old data in hand, a failed initialise does not deny the store: the data is in memory,
    // both copies are tried again here, and later flushes can still save it.
    if (old) {
        copyKeys(*old, data);
        primaryWrite();
        secondaryWrite();
    } else if (!initialised) {
        resetData();
        DENY_FLG = 1;
        process_.ERROR_FLG = true;
        rt::trace("save store " + name_ + ": cannot be initialised");
    }
}

// Success is judged by the primary and the marker; the answer of the secondary's write does not
// enter into it. The error log goes only after success.
bool MyFileObject::initialise() {
    // Judged by its own writes, not by codes left from reading.
    primaryCode = masterCode = 0;
    resetData();
    auto written = process_.files().writeValue(file("_prim"), freshData());
    if (!written.ok()) {
        primaryCode = ERROR_TYPE_WRITE_Error;
        failure_ = written.cause;
    }
    rt::ObjectEntry& entry = secondaryEntry();
    entry.clear();
    entry.data = freshData();
    entry.write();
    writeFlagFile(file("_master"), masterCode);
    if (primaryCode || masterCode) return false;
    deleteErrorLog();
    return true;
}

void MyFileObject::legacyCopy() {
    if (intOf(data, kConvertedKey) != 0) return;
    try {
        copyKeys(process_.objects().open(name_).data, data);
        // Set before the flush so that the flag and the copied keys are saved together. If neither
        // copy can be written, neither is kept, and the next start converts again.
        data.set(kConvertedKey, 1);
        flush();
    } catch (const rt::StorageError& e) {
        // Tried again at the next start: the flag stays unset.
        rt::trace("save store " + name_ + ": legacy entry unreadable: " + e.what());
    }
}

// Lays the newer of two reserve files over the data, replacing keys of the same name.
void MyFileObject::reserveMerge() {
    auto& files = process_.files();
    struct Reserve {
        rt::Object data;
        int64_t time;
    };
    std::optional<Reserve> reserves[2];
    std::vector<std::string> found;
    bool unsure = false;
    for (int i = 0; i < 2; ++i) {
        const std::string f = name_ + "_reserve" + std::to_string(i + 1);
        if (!files.exists(f)) continue;
        found.push_back(f);
        // A reserve of unknown age counts as time 0 and so loses to one with a later time.
        int64_t time = files.modificationTime(f).value_or(0);
        auto r = files.readValue(f);
        if (r.value && r.value->isObject()) reserves[i] = Reserve{std::move(r.value->asObject()), time};
        else rt::trace("save store " + name_ + ": reserve unreadable: " + r.message);
        // A device fault, not damage: the reserve may be good on another try.
        if (r.closeFailed || r.error == rt::StorageErrorKind::Io) unsure = true;
    }
    // Both files stay until a flush has written the merged data: a fault while reading
    // either, a failed flush or a kill before the flush loses neither reserve.
    if (unsure) {
        rt::trace("save store " + name_ + ": reserves kept for the next start");
        return;
    }
    const Reserve* chosen = nullptr;
    // Equal times choose the first reserve.
    if (reserves[0] && reserves[1]) chosen = reserves[1]->time > reserves[0]->time ? &*reserves[1] : &*reserves[0];
    else if (reserves[0]) chosen = &*reserves[0];
    else if (reserves[1]) chosen = &*reserves[1];
    // The list holds all reserves found, including the older one and one that could not be
    // decoded, so the next successful flush removes them together.
    mergedReserves_ = std::move(found);
    if (!chosen) {
        removeMergedReserves();  // nothing in them can be read
        return;
    }
    copyKeys(chosen->data, data);
    flush();
}

void MyFileObject::removeMergedReserves() {
    for (const std::string& f : mergedReserves_) process_.files().remove(f);
    mergedReserves_.clear();
}

void MyFileObject::listenForActivation() {
    // Without a runtime activationFlg stays 0, so flushes are chosen as in the foreground.
    if (!rt::Runtime::exists()) return;
    auto& app = rt::Runtime::current().app();
    // The 999999 listener has to run before the game's own deactivate handlers and the -999999 one
    // after them. A flush made by a handler in between then sees 1 and goes to the secondary.
    listeners_.push_back(app.listen(rt::kDeactivate, [this](rt::Event&) { activationFlg = 1; }, 999999));
    listeners_.push_back(app.listen(rt::kDeactivate, [this](rt::Event&) { activationFlg = 2; }, -999999));
    listeners_.push_back(app.listen(rt::kActivate, [this](rt::Event&) { activationFlg = 0; }, 99));
    listeners_.push_back(app.listen(rt::kExiting, [this](rt::Event&) { exitFlg = 1; }, 999999));
}

bool MyFileObject::flush() {
    // Refused before the counter is touched, so a refused flush leaves the data as it was.
    if (process_.ALERT_FLG || DENY_FLG) return false;
    // Added in double because int32_t arithmetic would overflow at the largest counter.
    loaded_iterator = rt::toInt32(static_cast<double>(loaded_iterator) + 1);
    data.set(kCounterKey, loaded_iterator);
    int copy = 0;  // 1 primary, 2 secondary, 0 none in the background
    // In the background, when not exiting, copy stays 0: nothing is written, flush returns false
    // and IGNORE_FLG takes LAST_WRITE_NO. After a foreground flush that is 1, so the next flush
    // goes to the primary even while still in the background. If nothing was written before, it
    // stays 0 and the state goes on choosing.
    if (IGNORE_FLG == 0) {
        if (activationFlg == 0) copy = LAST_WRITE_NO = 1;
        else if (activationFlg == 1 || exitFlg) copy = LAST_WRITE_NO = 2;
    } else {
        copy = IGNORE_FLG;
    }
    // 3 - copy swaps 1 and 2, so the other copy is tried only when the chosen one fails.
    if (copy && (writeCopy(copy) || writeCopy(3 - copy))) {
        removeMergedReserves();
        return true;
    }
    // Pinned to the copy written last, whatever the activation state from now on.
    if (IGNORE_FLG == 0) IGNORE_FLG = LAST_WRITE_NO;
    // A flush that tried no write is not reported to the player.
    if (copy) {
        rt::trace("save store " + name_ + ": neither copy could be written (" + rt::storageCauseName(failure_) + ")");
        process_.saveFailed(failure_);
    }
    return false;
}

bool MyFileObject::primaryWrite() {
    // Set in the data itself, so a later secondaryWrite carries the version too.
    data.set(kVersionKey, version);
    auto written = process_.files().writeValue(file("_prim"), data);
    if (!written.ok()) failure_ = written.cause;
    return written.ok();
}

rt::ObjectEntry& MyFileObject::secondaryEntry() {
    try {
        return process_.objects().open(file("_seco"));
    } catch (const rt::StorageError&) {
        return process_.objects().openEmpty(file("_seco"));
    }
}

bool MyFileObject::secondaryWrite() {
    rt::ObjectEntry& entry = secondaryEntry();
    copyKeys(data, entry.data);
    switch (entry.write()) {
        case rt::WriteAnswer::Written: return true;
        // A pending write counts as failed with no space as its cause, so flush goes on to the
        // other copy.
        case rt::WriteAnswer::Pending: failure_ = rt::StorageCause::NoSpace; return false;
        case rt::WriteAnswer::Error: failure_ = entry.failureCause(); return false;
    }
    return false;
}

// Touches the code only on failure, so a caller that judges by it, as initialise() does, must
// clear it first.
void MyFileObject::writeFlagFile(const std::string& f, int& code) {
    auto written = process_.files().write(f, kFlagFileBytes);
    if (written.ok()) return;
    code = ERROR_TYPE_WRITE_Error;
    failure_ = written.cause;
}

void MyFileObject::deleteErrorLog() {
    if (process_.files().exists(file("_errorlog"))) process_.files().remove(file("_errorlog"));
}

void MyFileObject::resetData() { data = freshData(); }

}  // namespace zelko
