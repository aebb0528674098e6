#pragma once
#include <string>

#include "app/sound/my_sound_manager.h"
#include "app/sound/sound_host.h"

namespace zelko {

// The sound registry: registers every sound of the game in one player and applies the stored
// sound-off setting; everything else forwards to the player.
class SoundMaster {
public:
    explicit SoundMaster(SoundHost& host);

    MySoundManager sm;
    SoundHost& main;

    void playBGM(const std::string& name) { sm.playBGM(name); }
    void stopBGM() { sm.stopBGM(); }
    void chudanBGM() { sm.chudanBGM(); }
    void rePlayBGM() { sm.rePlayBGM(); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void playSE(const std::string& name) { sm.playSE(name); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll() { sm.chudanSEAll(); }
    void rePlaySEAll() { sm.rePlaySEAll(); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void playFadeBGM(const std::string& name, int32_t msec = 1000) { sm.playFadeBGM(name, msec); }
    void stopFadeBGM(int32_t msec = 1000) { sm.stopFadeBGM(msec); }
};

}  // namespace zelko
