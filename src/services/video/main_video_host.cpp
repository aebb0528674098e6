/*
 * Forwards the video-ad manager's calls to the entry object, reading its current fields on each
 * call so that nothing is cached here.
 */
#include "services/video/main_video_host.h"

#include "app/main/main.h"

namespace zelko {

const ServerAddress& MainVideoHost::domain() const { return main_.domain; }
int32_t MainVideoHost::appID() const { return main_.appID; }
int32_t MainVideoHost::chudanFlg() const { return main_.chudanFlg; }
void MainVideoHost::_chudan() { main_._chudan(); }
void MainVideoHost::_active() { main_._active(); }

void MainVideoHost::closeOverlaysForVideo() {
    // The mediator is created before the other-apps overlay exists.
    if (main_.ad_zengamen && main_.ad_zengamen->adZengamen().StartFlg() == 1) main_.ad_zengamen->call_zengamen_stop(0);
    // Returning here is enough, because both remaining steps need the overlay object.
    if (!main_.ad_appJisha) return;
    if (main_.ad_appJisha->adZengamen().StartFlg() == 1) main_.ad_appJisha->call_stop(0);
    // Runs even when the overlay is not up, since its page may still hold a web view.
    main_.ad_appJisha->adZengamen()._deleteWebView();
}

InterTimingSettings MainVideoHost::interTiming() const {
    return {main_.inter_dips_sec, main_.inter_disp_cnt_max, main_.inter_joken_or_and};
}

}  // namespace zelko
