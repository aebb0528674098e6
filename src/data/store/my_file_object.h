#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "platform/value/value.h"

namespace zelko {

class StoreProcess;

// The save store: one data object per store name, kept in two copies, the primary file
// (name + "_prim", written in the foreground) and the secondary object entry
// (name + "_seco", written while the app goes to the background or exits). Every flush
// raises the write counter `savelastIterator` in the data, so the newer copy wins at the
// next start and a copy far behind or unreadable is rewritten from it.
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

    // Writes every key to the copy the rules choose; true when that copy was written.
    bool flush();

    const std::string& name() const { return name_; }

    // Fresh copies holding only the counter 1, and the marker. Also the failure dialog's reset.
    bool initialise();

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

    struct Copy {
        std::optional<rt::Object> data;
        int32_t counter() const;
    };

    void open();
    Copy readPrimary();
    Copy readSecondary();
    void useNewerCopy(const Copy& primary, const Copy& secondary);
    void openWithoutMarker();
    void legacyCopy();
    void reserveMerge();
    void listenForActivation();
    bool primaryWrite();
    bool secondaryWrite();
    void writeFlagFile(const std::string& file, int& code);
    void deleteErrorLog();
    void resetData();
    std::string file(const char* suffix) const { return name_ + suffix; }

    StoreProcess& process_;
    std::string name_;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
