#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/file_storage.h"
#include "platform/storage/object_store.h"
#include "platform/storage/storage_directory.h"

namespace zelko {

class MyFileObject;
class FailureDialog;
class SaveNotice;

// What the save stores of one process share: the storage directory's files and object
// store, the flags that, once set, stay set for the run, the table of open stores, the
// failure dialog and the notice of a save that reached no copy. `MyFileObject::getLocal` reaches the one constructed last and still alive;
// without any, a process-wide one on the default directory is made on first use. Tests make
// their own on a temporary directory to stand for one run of the app.
class StoreProcess {
public:
    explicit StoreProcess(const std::filesystem::path& directory = rt::defaultStorageDirectory());
    ~StoreProcess();
    StoreProcess(const StoreProcess&) = delete;
    StoreProcess& operator=(const StoreProcess&) = delete;

    static StoreProcess& current();

    // The store of that name, opened on the first call.
    MyFileObject& getLocal(const std::string& name);
    // Open stores in the order they were opened.
    const std::vector<MyFileObject*>& openStores() const { return order_; }

    rt::FileStorage& files() { return files_; }
    rt::ObjectStore& objects() { return objects_; }

    // Shows the failure dialog unless it has been shown; see FailureDialog.
    void showFailureDialog();
    FailureDialog* failureDialog() const { return dialog_.get(); }

    // A flush wrote neither copy: tells the player once per run (see SaveNotice). Saving goes
    // on; the next flush tries again.
    void saveFailed(rt::StorageCause cause);
    SaveNotice* saveNotice() const { return notice_.get(); }

    bool ALERT_FLG = false;    // the failure dialog has been shown: every flush is refused
    bool ERROR_FLG = false;    // a store failed to open
    int RESET_DIALOG_FLG = 0;  // 0 no dialog, 1 notice, 2 confirmation, 3 reset tried

private:
    rt::FileStorage files_;
    rt::ObjectStore objects_;
    std::map<std::string, std::unique_ptr<MyFileObject>> stores_;
    std::vector<MyFileObject*> order_;
    std::unique_ptr<FailureDialog> dialog_;
    std::unique_ptr<SaveNotice> notice_;
    bool told_ = false;
    StoreProcess* previous_;
};

}  // namespace zelko
