#include "data/store/my_file_object.h"

#include "data/store/store_process.h"
#include "platform/base/int32.h"
#include "platform/base/trace.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

// The marker and the error log hold one 32-bit integer 1, most significant byte first.
const std::string kFlagFileBytes("\0\0\0\1", 4);

int32_t intOf(const rt::Object& o, std::string_view key) {
    const rt::Value* v = o.get(key);
    return v && v->isNumber() ? rt::toInt32(v->asNumber()) : 0;
}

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

int32_t MyFileObject::Copy::counter() const { return data ? intOf(*data, kCounterKey) : 0; }

void MyFileObject::open() {
    if (process_.LESS_MEMORY_FLG) {
        data.clear();
        return;
    }
    if (process_.files().exists(file("_master"))) {
        Copy primary = readPrimary();
        Copy secondary = readSecondary();
        useNewerCopy(primary, secondary);
    } else {
        openWithoutMarker();
    }
    if (!DENY_FLG && !process_.LESS_MEMORY_FLG) {
        legacyCopy();
        reserveMerge();
    }
    listenForActivation();
    if (process_.ERROR_FLG || process_.LESS_MEMORY_FLG) process_.showFailureDialog();
}

MyFileObject::Copy MyFileObject::readPrimary() {
    Copy c;
    auto r = process_.files().readValue(file("_prim"));
    if (r.closeFailed) process_.LESS_MEMORY_FLG = true;
    primaryCode = readCode(r.error);
    if (r.value && r.value->isObject()) {
        c.data = std::move(r.value->asObject());
    } else {
        if (!primaryCode) primaryCode = ERROR_TYPE_READ_DEF;
        if (primaryCode != ERROR_TYPE_NOTFOUND) rt::trace("save store " + name_ + ": primary unreadable: " + r.message);
    }
    return c;
}

MyFileObject::Copy MyFileObject::readSecondary() {
    Copy c;
    try {
        rt::ObjectEntry& entry = process_.objects().open(file("_seco"));
        if (entry.encodedSize() < 1) {
            secondaryCode = ERROR_TYPE_NOTFOUND;
        } else {
            secondaryCode = 0;
            c.data = entry.data;
        }
    } catch (const rt::StorageError& e) {
        rt::trace("save store " + name_ + ": " + e.what());
        process_.LESS_MEMORY_FLG = true;
    }
    return c;
}

void MyFileObject::useNewerCopy(const Copy& primary, const Copy& secondary) {
    if (primary.data && secondary.data) {
        int64_t p = primary.counter(), s = secondary.counter();
        if (p > s) {
            data = *primary.data;
            loaded_iterator = static_cast<int32_t>(p);
            if (p - s > 5) secondaryWrite();
        } else {
            data = *secondary.data;
            loaded_iterator = static_cast<int32_t>(s);
            if (s - p > 5) primaryWrite();
        }
    } else if (primary.data) {
        data = *primary.data;
        loaded_iterator = primary.counter();
        secondaryWrite();
    } else if (secondary.data) {
        data = *secondary.data;
        loaded_iterator = secondary.counter();
        primaryWrite();
    } else {
        if (primaryCode && secondaryCode) {
            int ignored = 0;
            writeFlagFile(file("_errorlog"), ignored);
            DENY_FLG = 1;
            process_.ERROR_FLG = true;
            rt::trace("save store " + name_ + ": neither copy can be read");
        }
        resetData();
        return;
    }
    deleteErrorLog();
}

void MyFileObject::openWithoutMarker() {
    auto& files = process_.files();
    auto& objects = process_.objects();
    Copy primary = files.exists(file("_prim")) ? readPrimary() : Copy{};
    Copy secondary = objects.exists(file("_seco")) ? readSecondary() : Copy{};

    // Copies that carry a counter were written in the current format: only the marker was
    // lost, so keep them rather than initialising over them.
    if ((primary.data && primary.counter() >= 1) || (secondary.data && secondary.counter() >= 1)) {
        rt::trace("save store " + name_ + ": marker missing beside saved copies; keeping them");
        useNewerCopy(primary, secondary);
        writeFlagFile(file("_master"), masterCode);
        return;
    }

    // Old-format copies (no counter) with a readable modification time.
    std::optional<int64_t> primaryTime, secondaryTime;
    if (primary.data) primaryTime = files.modificationTime(file("_prim"));
    if (secondary.data) secondaryTime = objects.modificationTime(file("_seco"));
    const rt::Object* old = nullptr;
    if (primaryTime && secondaryTime) old = *primaryTime > *secondaryTime ? &*primary.data : &*secondary.data;
    else if (primaryTime) old = &*primary.data;
    else if (secondaryTime) old = &*secondary.data;

    bool initialised = initialise();
    if (old && !process_.LESS_MEMORY_FLG) {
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

bool MyFileObject::initialise() {
    if (process_.LESS_MEMORY_FLG) return false;
    // Judged by its own writes, not by codes left from reading.
    primaryCode = masterCode = 0;
    resetData();
    auto written = process_.files().writeValue(file("_prim"), rt::Value(freshData()));
    if (written == rt::StorageErrorKind::Close) process_.LESS_MEMORY_FLG = true;
    else if (written != rt::StorageErrorKind::None) primaryCode = ERROR_TYPE_WRITE_Error;
    if (process_.LESS_MEMORY_FLG) return false;
    try {
        rt::ObjectEntry& entry = process_.objects().open(file("_seco"));
        entry.clear();
        entry.data = freshData();
        entry.write();
    } catch (const rt::StorageError& e) {
        rt::trace("save store " + name_ + ": " + e.what());
        process_.LESS_MEMORY_FLG = true;
    }
    writeFlagFile(file("_master"), masterCode);
    if (process_.LESS_MEMORY_FLG || primaryCode || masterCode) return false;
    deleteErrorLog();
    return true;
}

void MyFileObject::legacyCopy() {
    try {
        rt::ObjectEntry& legacy = process_.objects().open(name_);
        if (intOf(data, kConvertedKey) != 0) return;
        copyKeys(legacy.data, data);
        data.set(kConvertedKey, 1);
        flush();
    } catch (const rt::StorageError& e) {
        rt::trace("save store " + name_ + ": " + e.what());
        process_.LESS_MEMORY_FLG = true;
    }
}

void MyFileObject::reserveMerge() {
    auto& files = process_.files();
    struct Reserve {
        rt::Object data;
        int64_t time;
    };
    std::optional<Reserve> reserves[2];
    std::vector<std::string> found;
    for (int i = 0; i < 2; ++i) {
        const std::string f = name_ + "_reserve" + std::to_string(i + 1);
        if (!files.exists(f)) continue;
        found.push_back(f);
        int64_t time = files.modificationTime(f).value_or(0);
        auto r = files.readValue(f);
        if (r.value && r.value->isObject()) reserves[i] = Reserve{std::move(r.value->asObject()), time};
        else rt::trace("save store " + name_ + ": reserve unreadable: " + r.message);
        if (r.closeFailed) process_.LESS_MEMORY_FLG = true;
    }
    // Both files stay until the merged data has been flushed: a fault while reading either,
    // or a kill before the flush, loses neither reserve.
    if (process_.LESS_MEMORY_FLG) return;
    const Reserve* chosen = nullptr;
    if (reserves[0] && reserves[1]) chosen = reserves[1]->time > reserves[0]->time ? &*reserves[1] : &*reserves[0];
    else if (reserves[0]) chosen = &*reserves[0];
    else if (reserves[1]) chosen = &*reserves[1];
    if (chosen) {
        copyKeys(chosen->data, data);
        flush();
    }
    for (const std::string& f : found) files.remove(f);
}

void MyFileObject::listenForActivation() {
    if (!rt::Runtime::exists()) return;
    auto& app = rt::Runtime::current().app();
    listeners_.push_back(app.listen(rt::kDeactivate, [this](rt::Event&) { activationFlg = 1; }, 999999));
    listeners_.push_back(app.listen(rt::kDeactivate, [this](rt::Event&) { activationFlg = 2; }, -999999));
    listeners_.push_back(app.listen(rt::kActivate, [this](rt::Event&) { activationFlg = 0; }, 99));
    listeners_.push_back(app.listen(rt::kExiting, [this](rt::Event&) { exitFlg = 1; }, 999999));
}

bool MyFileObject::flush() {
    if (process_.ALERT_FLG || process_.LESS_MEMORY_FLG || DENY_FLG) return false;
    loaded_iterator = rt::toInt32(static_cast<double>(loaded_iterator) + 1);
    data.set(kCounterKey, loaded_iterator);
    bool written = false;
    if (IGNORE_FLG == 0) {
        if (activationFlg == 0) {
            written = primaryWrite();
            LAST_WRITE_NO = 1;
        } else if (activationFlg == 1 || exitFlg) {
            written = secondaryWrite();
            LAST_WRITE_NO = 2;
        }
    } else {
        written = IGNORE_FLG == 1 ? primaryWrite() : secondaryWrite();
    }
    if (written) return true;
    // Pinned to the copy written last, whatever the activation state from now on.
    if (IGNORE_FLG == 0) IGNORE_FLG = LAST_WRITE_NO;
    return false;
}

bool MyFileObject::primaryWrite() {
    data.set(kVersionKey, version);
    auto written = process_.files().writeValue(file("_prim"), rt::Value(data));
    if (written == rt::StorageErrorKind::Close) process_.LESS_MEMORY_FLG = true;
    return written == rt::StorageErrorKind::None;
}

bool MyFileObject::secondaryWrite() {
    try {
        rt::ObjectEntry& entry = process_.objects().open(file("_seco"));
        copyKeys(data, entry.data);
        return entry.write() == rt::WriteAnswer::Written;
    } catch (const rt::StorageError& e) {
        rt::trace("save store " + name_ + ": " + e.what());
        process_.LESS_MEMORY_FLG = true;
        return false;
    }
}

void MyFileObject::writeFlagFile(const std::string& f, int& code) {
    auto written = process_.files().write(f, kFlagFileBytes);
    if (written == rt::StorageErrorKind::Close) process_.LESS_MEMORY_FLG = true;
    else if (written != rt::StorageErrorKind::None) code = ERROR_TYPE_WRITE_Error;
}

void MyFileObject::deleteErrorLog() {
    if (process_.files().exists(file("_errorlog"))) process_.files().remove(file("_errorlog"));
}

void MyFileObject::resetData() { data = freshData(); }

}  // namespace zelko
