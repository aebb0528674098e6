#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/base/trace.h"

namespace rt::sdl {

class AudioDevice::Lock {
public:
    explicit Lock(uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    uint32_t device_;
};

AudioDevice::AudioDevice() : mixer_(44100) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_S16SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        trace(std::string("audio: cannot open an output device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* self, uint8_t* stream, int len) {
    auto& mixer = static_cast<AudioDevice*>(self)->mixer_;
    mixer.render(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(sizeof(int16_t) * Mixer::kChannels));
}

rt::AudioDevice::VoiceId AudioDevice::start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                           float gain) {
    Lock lock(device_);
    return mixer_.start(std::move(data), startMs, plays, gain);
}

void AudioDevice::setGain(VoiceId id, float gain) {
    Lock lock(device_);
    mixer_.setGain(id, gain);
}

double AudioDevice::positionMs(VoiceId id) const {
    Lock lock(device_);
    return mixer_.positionMs(id);
}

bool AudioDevice::finished(VoiceId id) const {
    Lock lock(device_);
    return mixer_.finished(id);
}

void AudioDevice::release(VoiceId id) {
    Lock lock(device_);
    mixer_.release(id);
}

void AudioDevice::releaseAll() {
    Lock lock(device_);
    mixer_.releaseAll();
}

}  // namespace rt::sdl
