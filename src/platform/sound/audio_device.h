#pragma once
#include <cstdint>
#include <memory>

#include "platform/sound/sound_data.h"

namespace rt {

// Where voices sound: the desktop's audio output or the null device of tests. A voice plays
// its data from a start offset to the end, `plays` times, each time from the offset, then
// reports finished until it is released. Positions are milliseconds into the sound.
class AudioDevice {
public:
    using VoiceId = uint32_t;
    virtual ~AudioDevice() = default;

    virtual VoiceId start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain) = 0;
    virtual void setGain(VoiceId id, float gain) = 0;
    virtual double positionMs(VoiceId id) const = 0;
    // True once every play has ended (and for ids the device does not know).
    virtual bool finished(VoiceId id) const = 0;
    // Stops the voice and forgets it.
    virtual void release(VoiceId id) = 0;
    virtual void releaseAll() = 0;
};

}  // namespace rt
