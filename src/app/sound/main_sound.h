#pragma once
#include <cstdint>

#include "app/sound/sound_host.h"
#include "app/sound/sound_master.h"

namespace zelko {

// The entry object's sound members: the registry, the sound-off setting, the music by number
// and one operation per effect. The entry object owns one and forwards to it.
class MainSound {
public:
    static constexpr int32_t SOUND_NO_DAY = 1;
    static constexpr int32_t SOUND_NO_NIGHT = 2;
    static constexpr int32_t SOUND_NO_RESULT = 3;
    static constexpr int32_t SOUND_NO_PLAN = 4;
    static constexpr int32_t SOUND_NO_BOUDOU = 5;
    static constexpr int32_t SOUND_NO_TITLE = 6;
    static constexpr int32_t SOUND_NO_LEVELUP = 7;

    // Creates the registry (which applies the stored setting) and then reads `soundNg`.
    explicit MainSound(SoundHost& host);

    SoundMaster soundMaster;
    int32_t soundNg = 0;
    int32_t mainSoundFlg = 0;

    // Silence for any number without a music (98 and 99 by convention).
    void setMainSound(int32_t n, int32_t unused = 0);

    void clickSE() { soundMaster.playSE("clickSound"); }
    void coinSE() { soundMaster.playSE("coinSound"); }
    void skipSE() { soundMaster.playSE("skipSound"); }
    void buildCompSE() { soundMaster.playSE("buildCompSound"); }
    void orderSE() { soundMaster.playSE("orderSound"); }
    void crushSE() { soundMaster.playSE("crushSound"); }
    void cancelSE() { soundMaster.playSE("cancelSound"); }
    void openSE() { soundMaster.playSE("openSound"); }
    void closeSE() { soundMaster.playSE("closeSound"); }
    void planSE() { soundMaster.playSE("planSeSound"); }
    void acceptSE() { soundMaster.playSE("acceptSound"); }
    void e1SE() { soundMaster.playSE("e1Sound"); }
    void e2SE() { soundMaster.playSE("e2Sound"); }
    void naviVoiceSE() { soundMaster.playSE("naviVoiceSound"); }
    void arriveMissionSE() { soundMaster.playSE("arriveMissionSound"); }
    void shujinVoiceSE() { soundMaster.playSE("shujinVoiceSound"); }
    void kanshuVoiceSE() { soundMaster.playSE("kanshuVoiceSound"); }
    void lvupLogoSE() { soundMaster.playSE("lvupLogoSound"); }
    void rankupSE() { soundMaster.playSE("rankupSound"); }
    void cockSE() { soundMaster.playSE("cockSound"); }
    void addSE() { soundMaster.playSE("addSound"); }
    void selectSE() { soundMaster.playSE("selectSound"); }
    void buildSE() { soundMaster.playSE("buildSound"); }
    void upSE() { soundMaster.playSE("upSound"); }
    void downSE() { soundMaster.playSE("downSound"); }
    // Both stop every effect first.
    void startSE();
    void warnSE();
    // 1, 2, 3: "result1Sound" to "result3Sound"; nothing for other values.
    void resultSE(int32_t n);

    void seStop() { soundMaster.stopSEAll(); }
    // Applies `soundNg` (mute or unmute everything), stores it and flushes.
    void soundSet(int32_t unused = 0);
    // 0 interrupts music and effects; 1 resumes them and gives the music its full level; a level
    // in between scales the music. While `soundNg` is 1 only the music's level follows.
    void volumeHandler(double level = 1);

    // The application's suspension: interrupt everything, then stop every sound of the system.
    void suspend();
    // Its resumption, once the host's `chudanFlg` is back to 0.
    void resume();

private:
    SoundHost& host_;
};

}  // namespace zelko
