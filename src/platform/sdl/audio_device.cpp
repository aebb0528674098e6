#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/base/trace.h"

namespace rt {

class SdlAudioDevice::Lock {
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

SdlAudioDevice::SdlAudioDevice() : mixer_(44100) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("audio: cannot start SDL audio: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_S16SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        trace(std::string("audio: cannot open an output device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, uint8_t* stream, int len) {
    auto& mixer = static_cast<SdlAudioDevice*>(self)->mixer_;
    mixer.render(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(sizeof(int16_t) * Mixer::kChannels));
}

AudioDevice::VoiceId SdlAudioDevice::start(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                           float gain) {
    Lock lock(device_);
    return mixer_.start(std::move(data), startMs, plays, gain);
}

void SdlAudioDevice::setGain(VoiceId id, float gain) {
    Lock lock(device_);
    mixer_.setGain(id, gain);
}

double SdlAudioDevice::positionMs(VoiceId id) const {
    Lock lock(device_);
    return mixer_.positionMs(id);
}

bool SdlAudioDevice::finished(VoiceId id) const {
    Lock lock(device_);
    return mixer_.finished(id);
}

void SdlAudioDevice::release(VoiceId id) {
    Lock lock(device_);
    mixer_.release(id);
}

void SdlAudioDevice::releaseAll() {
    Lock lock(device_);
    mixer_.releaseAll();
}

}  // namespace rt
