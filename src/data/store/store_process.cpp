/*
 * Keeps a chain of store processes: constructing one makes it current and remembers the one
 * before, and destroying it hands the place back. Stores are opened on first request and owned by
 * a map, while a second list holds plain pointers in opening order. The failure dialog and the
 * save notice are each guarded by a flag.
 */
#include "data/store/store_process.h"

#include "data/store/failure_dialog.h"
#include "data/store/my_file_object.h"
#include "data/store/save_notice.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {
StoreProcess* g_current = nullptr;
}  // namespace

StoreProcess::StoreProcess(const std::filesystem::path& directory)
    : files_(directory), objects_(directory / "objects"), previous_(g_current) {
    g_current = this;
}

StoreProcess::~StoreProcess() {
    // The dialog and the stores unsubscribe from the runtime as they go.
    dialog_.reset();
    notice_.reset();
    stores_.clear();
    if (g_current == this) g_current = previous_;
}

StoreProcess& StoreProcess::current() {
    if (g_current) return *g_current;
    static StoreProcess processWide;
    return processWide;
}

MyFileObject& StoreProcess::getLocal(const std::string& name) {
    if (auto it = stores_.find(name); it != stores_.end()) return *it->second;
    auto store = std::make_unique<MyFileObject>(MyFileObject::PrivateLockClass(), *this, name);
    MyFileObject& s = *store;
    stores_.emplace(name, std::move(store));
    // The store is registered before it opens, so a getLocal call for the same name during open()
    // finds this one instead of building a second.
    order_.push_back(&s);
    s.open();
    return s;
}

void StoreProcess::showFailureDialog() {
    // Without a runtime the flag stays unset, so a later call can still show the dialog.
    if (ALERT_FLG || !rt::Runtime::exists()) return;
    ALERT_FLG = true;
    dialog_ = std::make_unique<FailureDialog>(*this);
}

void StoreProcess::saveFailed(rt::StorageCause cause) {
    if (told_ || !rt::Runtime::exists()) return;
    told_ = true;
    notice_ = std::make_unique<SaveNotice>(cause);
}

}  // namespace zelko
