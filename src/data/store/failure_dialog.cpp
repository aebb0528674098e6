/*
 * Builds the reset dialog and drives it by taps, with RESET_DIALOG_FLG on the process as its
 * state: 1 notice, 2 confirmation, 3 finished. The constructor either finds all the parts it needs
 * or drops the art before listening for taps, so onTap can use its pointers unchecked.
 */
#include "data/store/failure_dialog.h"

#include "data/store/cause_label.h"
#include "data/store/my_file_object.h"
#include "data/store/store_process.h"
#include "platform/assets/asset_library.h"
#include "platform/base/trace.h"
#include "platform/runtime/input.h"

namespace zelko {

FailureDialog::FailureDialog(StoreProcess& process) : process_(process) {
    try {
        art_ = rt::AssetLibrary::instance().createClip("MFO_ALERT_DIALOG");
    } catch (const rt::AssetError& e) {
        rt::trace(std::string("save store: no failure dialog: ") + e.what());
        return;
    }
    art_->name = "mfo_alert_dialog";
    art_->stop();
    dialog_ = art_->findAs<rt::Clip>("dialog");
    restart_ = art_->find("restart_dialog");
    done_ = art_->find("restart_dialog.done_txt");
    failed_ = art_->findAs<rt::Clip>("restart_dialog.failed");
    rt::DisplayObject* button = dialog_ ? dialog_->find("init_btn") : nullptr;
    if (!dialog_ || !restart_ || !done_ || !failed_ || !button) {
        rt::trace("save store: MFO_ALERT_DIALOG lacks dialog, dialog.init_btn or restart_dialog with done_txt and failed");
        art_.reset();
        dialog_ = nullptr;
        return;
    }
    restart_->visible = false;
    dialog_->visible = true;
    dialog_->gotoAndStop(1);
    tap_ = button->listen(rt::kClick, [this](rt::Event&) { onTap(); });
    art_->x = art_->y = 0;
    art_->visible = true;
    // Put on the stage last, once the frames and visibility are set.
    top_.emplace(art_);
    process_.RESET_DIALOG_FLG = 1;
}

FailureDialog::~FailureDialog() = default;

void FailureDialog::onTap() {
    if (process_.RESET_DIALOG_FLG == 1) {
        dialog_->gotoAndStop(2);
        process_.RESET_DIALOG_FLG = 2;
        return;
    }
    if (process_.RESET_DIALOG_FLG != 2) return;
    // Holds the first failure, yet the loop goes on, so one store that cannot be reset does not
    // keep the others from being reset.
    std::optional<rt::StorageCause> failure;
    for (MyFileObject* store : process_.openStores()) {
        if (store->initialise()) continue;
        rt::trace("save store " + store->name() + ": reset failed: " + rt::storageCauseName(store->failureCause()));
        if (!failure) failure = store->failureCause();
    }
    done_->visible = !failure;
    failed_->visible = failure.has_value();
    if (failure) failed_->gotoAndStop(causeLabel(*failure));
    restart_->visible = true;
    dialog_->visible = false;
    // The reset has run, so the button stops listening; state 3 would make onTap return early as
    // well.
    tap_.remove();
    process_.RESET_DIALOG_FLG = 3;
}

}  // namespace zelko
