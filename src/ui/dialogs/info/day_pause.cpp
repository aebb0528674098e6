/*
 * Pairs each pauseOFF with an earlier pauseON through one flag, so an unmatched release does
 * nothing.
 */
#include "ui/dialogs/info/day_pause.h"

#include "ui/dialogs/services/dialog_host.h"

namespace zelko {

void DayPause::take(DialogHost& scene) {
    if (scene.isNight() || scene.isPause()) return;
    scene.pauseON();
    myPauseFlg = true;
}

void DayPause::release(DialogHost& scene) {
    if (!myPauseFlg) return;
    myPauseFlg = false;
    scene.pauseOFF();
}

}  // namespace zelko
