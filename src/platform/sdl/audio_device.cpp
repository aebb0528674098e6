/*
 * Plays the mixer's sound through an SDL output device. SDL's audio thread pulls samples through
 * callback, while the other methods change or read the same mixer_ under Lock; SDL holds that
 * device lock around the callback, so the two sides take turns. The constructor ends either with a
 * running device or with device_ at 0 and failure_ filled in.
 */
#include "platform/sdl/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace rt::sdl {
namespace {

// Holds the process's stderr on /dev/null for as long as it lives.
class QuietStderr {
public:
    explicit QuietStderr(bool quiet) {
        if (!quiet) return;
        // Text already buffered must reach the real stderr before the descriptor is swapped.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // When dup failed, the chain stops before dup2 and stderr is untouched; when a later step
        // failed, restore() puts the saved one back.
        if (saved_ < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) restore();
        if (null >= 0) close(null);
    }
    ~QuietStderr() { restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    // Resetting saved_ makes a second call do nothing, as when the constructor has already
    // restored and the destructor follows.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
};

}  // namespace

// Scoped hold on the device's callback lock. Device 0 means no callback is running, so nothing is
// locked.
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

AudioDevice::AudioDevice(bool driverMessages) : mixer_(44100) {
    QuietStderr quiet(!driverMessages);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = std::string("cannot start SDL audio: ") + SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_S16SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    // No format changes are allowed here, so SDL converts for the hardware and the callback gets
    // the format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        failure_ = std::string("cannot open an output device: ") + SDL_GetError();
        // The destructor returns early when device_ is 0, so the subsystem is let go here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; the callback starts pulling from here on.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    // Closing ends the callbacks before mixer_ is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* self, uint8_t* stream, int len) {
    auto& mixer = static_cast<AudioDevice*>(self)->mixer_;
    // SDL counts bytes and the mixer frames: in 16-bit stereo a frame takes 4 bytes, so 4096 bytes
    // are 1024 frames.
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
