/*
 * Plays music by number and effects by name through `soundMaster`, and applies the sound-off
 * setting. `soundNg` comes from the host at construction and goes back to it in `soundSet`. Volume
 * changes and suspension share the same interrupt and replay calls, so either can silence or bring
 * back what plays.
 */
#include "app/sound/main_sound.h"

#include <algorithm>

#include "platform/sound/sound_system.h"

namespace zelko {

namespace {
const char* musicOf(int32_t n) {
    switch (n) {
        case MainSound::SOUND_NO_DAY: return "daySound";
        case MainSound::SOUND_NO_NIGHT: return "nightSound";
        case MainSound::SOUND_NO_RESULT: return "resultSound";
        case MainSound::SOUND_NO_PLAN: return "planBgSound";
        case MainSound::SOUND_NO_BOUDOU: return "boudouSound";
        case MainSound::SOUND_NO_TITLE: return "titleSound";
        case MainSound::SOUND_NO_LEVELUP: return "levelupSound";
        default: return nullptr;
    }
}
}  // namespace

// A stored value other than 1 counts as sound on.
MainSound::MainSound(SoundHost& host) : soundMaster(host), soundNg(host.storedSoundNg() == 1 ? 1 : 0), host_(host) {}

void MainSound::setMainSound(int32_t n, int32_t) {
    // Keeps the requested number even when it has no music, such as 98.
    mainSoundFlg = n;
    soundMaster.stopBGM();
    soundMaster.stopSEAll();
    if (const char* music = musicOf(n)) soundMaster.playBGM(music);
}

void MainSound::startSE() {
    soundMaster.stopSEAll();
    soundMaster.playSE("startSound");
}

void MainSound::warnSE() {
    soundMaster.stopSEAll();
    soundMaster.playSE("warnningSound");
}

void MainSound::resultSE(int32_t n) {
    switch (n) {
        case 1: soundMaster.playSE("result1Sound"); break;
        case 2: soundMaster.playSE("result2Sound"); break;
        case 3: soundMaster.playSE("result3Sound"); break;
        default: break;
    }
}

// Callers change `soundNg` first; this then applies and stores it.
void MainSound::soundSet(int32_t) {
    if (soundNg == 1) {
        soundMaster.volOffBGM();
        soundMaster.volOffSE();
    } else {
        soundMaster.volOnBGM();
        soundMaster.volOnSE();
    }
    host_.storeSoundNg(soundNg);
}

void MainSound::volumeHandler(double level) {
    // The music's level follows while sound is off too (muted, it is not heard), so that sound
    // switched on after the day's end is not left at the last hour's level.
    if (level > 0) soundMaster.sm.setBGMLevel(std::min(level, 1.0));
    if (soundNg == 1) return;
    // Written as a negation so that a NaN level interrupts too. A level of 0.5 only scales the
    // music: after an interruption by 0, it takes a level of 1 or more to resume.
    if (!(level > 0)) {
        soundMaster.chudanBGM();
        soundMaster.chudanSEAll();
    } else if (level >= 1) {
        soundMaster.rePlayBGM();
        soundMaster.rePlaySEAll();
    }
}

void MainSound::suspend() {
    soundMaster.chudanBGM();
    soundMaster.chudanSEAll();
    // Also reaches sounds that were not started through `soundMaster`.
    rt::SoundSystem::current().stopAll();
}

void MainSound::resume() {
    soundMaster.rePlayBGM();
    soundMaster.rePlaySEAll();
}

}  // namespace zelko
