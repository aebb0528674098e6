#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "platform/storage/storage_error.h"
#include "platform/value/value.h"

namespace rt {
class ObjectEntry;
}  // namespace rt

namespace zelko {

class StoreProcess;

// The save store: one data object per store name, kept in two copies, the primary file
// (name + "_prim", written in the foreground) and the secondary object entry
// (name + "_seco", written while the app goes to the background or exits). Every flush
// raises the write counter `savelastIterator` in the data, so the newer copy wins at the
// next start and a copy far behind or unreadable is rewritten from it.
//
// A copy that cannot be read beside one that can is only rewritten (where that works): the
// failure dialog comes only when no copy can be read. A flush whose copy cannot be written
// writes the other one; one that reaches neither tells the player once (StoreProcess).
class MyFileObject {
    class PrivateLockClass {
        friend class StoreProcess;
        PrivateLockClass() = default;
    };

public:
    static constexpr const char* version = "1.0.6";

    static constexpr const char* kCounterKey = "savelastIterator";
    static constexpr const char* kVersionKey = "used_mfo_version_no_logx";
    static constexpr const char* kConvertedKey = "oldSharedObjectDataConvertedFlg";

    static constexpr int ERROR_TYPE_READ_EOF = 1;
    static constexpr int ERROR_TYPE_READ_IO = 2;
    static constexpr int ERROR_TYPE_READ_DEF = 3;
    static constexpr int ERROR_TYPE_WRITE_Error = 4;
    static constexpr int ERROR_TYPE_NOTFOUND = 5;

    // The store of that name in the current process, opened on the first call.
    static MyFileObject& getLocal(const std::string& fileName);

    MyFileObject(PrivateLockClass, StoreProcess& process, std::string name);
    MyFileObject(const MyFileObject&) = delete;
    MyFileObject& operator=(const MyFileObject&) = delete;

    // Owners read and write keys here; the copies change only with the next flush.
    rt::Object data;

    // Writes every key to the copy the rules choose, or to the other one when that fails;
    // true when either was written.
    bool flush();

    const std::string& name() const { return name_; }

    // Fresh copies holding only the counter 1, and the marker. Also the failure dialog's reset.
    bool initialise();
    // Why the last write of this store that failed did.
    rt::StorageCause failureCause() const { return failure_; }

    // State, readable by the game and tests; only the store changes it.
    int32_t loaded_iterator = 0;  // the counter of the copy in use
    int IGNORE_FLG = 0;           // 0 by activation state, 1 primary only, 2 secondary only
    int LAST_WRITE_NO = 0;        // the copy the last state-chosen write went to: 0 none, 1, 2
    int DENY_FLG = 0;             // the open failed: every flush is refused
    int activationFlg = 0;        // 0 foreground, 1 being deactivated, 2 background
    int exitFlg = 0;              // the app is exiting
    int primaryCode = 0, secondaryCode = 0, masterCode = 0;  // ERROR_TYPE_* of the last try, 0 none

private:
    friend class StoreProcess;

    // A copy read at open: the primary's data is its own, the secondary's stays in its entry
    // until it is used, so opening copies the winner's data at most once.
    struct Copy {
        std::optional<rt::Object> owned;
        const rt::Object* entry = nullptr;
        bool read() const { return owned || entry; }
        const rt::Object& data() const { return owned ? *owned : *entry; }
        rt::Object take() { return owned ? std::move(*owned) : *entry; }
        int32_t counter() const;
    };

    void open();
    Copy readPrimary();
    Copy readSecondary();
    void useNewerCopy(Copy& primary, Copy& secondary);
    void openWithoutMarker();
    void legacyCopy();
    void reserveMerge();
    void listenForActivation();
    bool primaryWrite();
    bool secondaryWrite();
    bool writeCopy(int copy) { return copy == 1 ? primaryWrite() : secondaryWrite(); }
    // The secondary's entry; empty in place of one that cannot be read, so a write repairs it.
    rt::ObjectEntry& secondaryEntry();
    void writeFlagFile(const std::string& file, int& code);
    void removeMergedReserves();
    void deleteErrorLog();
    void resetData();
    std::string file(const char* suffix) const { return name_ + suffix; }

    StoreProcess& process_;
    std::string name_;
    std::vector<rt::Subscription> listeners_;
    rt::StorageCause failure_ = rt::StorageCause::None;
    // Reserve files merged into the data, removed once a flush has written it.
    std::vector<std::string> mergedReserves_;
};

}  // namespace zelko
