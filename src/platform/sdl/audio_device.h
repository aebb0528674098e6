#pragma once
#include <cstdint>
#include <string>

#include "platform/sound/audio_device.h"
#include "platform/sound/mixer.h"

namespace rt::sdl {

// The desktop's audio output: the float mixer pulled by SDL's audio thread at 44100 Hz stereo.
// Every call from the game thread holds SDL's audio lock. When no output opens (`open()` is
// false) nothing advances; `failure()` says why, and the program keeps the null device instead.
// The sound libraries below SDL write their own lines to stderr when there is no sound card;
// unless `driverMessages` is set, stderr is held on /dev/null while the output opens.
class AudioDevice final : public rt::AudioDevice {
public:
    explicit AudioDevice(bool driverMessages = false);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return device_ != 0; }
    const std::string& failure() const { return failure_; }

    VoiceId start(std::shared_ptr<const SoundData> data, double startMs, int plays, float gain) override;
    void setGain(VoiceId id, float gain) override;
    double positionMs(VoiceId id) const override;
    bool finished(VoiceId id) const override;
    void release(VoiceId id) override;
    void releaseAll() override;

private:
    static void callback(void* self, uint8_t* stream, int len);
    class Lock;

    Mixer mixer_;
    uint32_t device_ = 0;
    std::string failure_;
};

}  // namespace rt::sdl
