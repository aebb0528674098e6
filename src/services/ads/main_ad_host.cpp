/*
 * Answers the ad code's questions from the entry object and the runtime's device, and turns
 * overlay events into suspending or resuming the ad slots.
 */
#include "services/ads/main_ad_host.h"

#include "app/main/main.h"
#include "platform/runtime/runtime.h"

namespace zelko {

std::optional<std::vector<std::string>> MainAdHost::linkRules() const {
    // No list and an empty list differ: `AdSlot::_start` throws on the first and accepts the
    // second.
    if (!main_.adNG) return std::nullopt;
    return main_.adNG->get_ng_list();
}

int32_t MainAdHost::chudanFlg() const { return main_.chudanFlg; }

// An overlay that hasn't been created counts as down, so slots can ask before either exists.
bool MainAdHost::overlayUp() const {
    return (main_.ad_zengamen && main_.ad_zengamen->adZengamen().StartFlg() == 1) ||
           (main_.ad_appJisha && main_.ad_appJisha->adZengamen().StartFlg() == 1);
}

SlotScreen MainAdHost::screen() const {
    const rt::Device& d = runtime_.device();
    return {d.screenWidth, d.screenHeight, main_.stageWidth, main_.stageHeight, main_.displayWidth, main_.displaynHeight};
}

std::string MainAdHost::descriptor() const { return runtime_.device().descriptor; }

rt::Container& MainAdHost::overlayParent() { return main_; }

const rt::Device& MainAdHost::device() const { return runtime_.device(); }

void MainAdHost::call_zengamen_ok() { main_.ad_chudan_all(); }

void MainAdHost::call_zengamen_ng() { main_.ad_active_all(); }

void MainAdHost::call_zengamen_stop(int32_t) { main_.ad_active_all(); }

void MainAdHost::call_appJisha_stop(int32_t) {
    main_.ad_active_all();
    // The overlay can close while no game scene exists, so only the scene's part is conditional.
    if (main_.gameScene) main_.gameScene->close_jisha();
    main_.sound->closeSE();
}

}  // namespace zelko
