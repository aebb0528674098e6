/*
 * Sorts the rows of soundTable() into music and effects, then sets the mute of both.
 */
#include "app/sound/sound_master.h"

#include "app/sound/sound_table.h"

namespace zelko {

SoundMaster::SoundMaster(SoundHost& host) : sm(host), main(host) {
    for (const SoundEntry& e : soundTable()) {
        if (e.music)
            sm.addBGM(e.name, e.asset, e.startMs, e.plays, e.volume);
        else
            sm.addSE(e.name, e.asset, e.startMs, e.plays, e.volume);
    }
    // Muting marks only sounds already registered, so it has to follow the loop.
    if (main.storedSoundNg() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

}  // namespace zelko
