#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/audio_device.h"
#include "platform/sound/sound_channel.h"
#include "platform/sound/sound_data.h"

namespace rt {

// Sounds by name and their playbacks on one audio device. The program creates one and installs
// its device; game code reaches it through current(). Completion handlers run from poll(), on
// the one thread, never from inside the call that started or stopped a playback.
class SoundSystem {
public:
    // Without a device, a NullAudioDevice on the current runtime's clock.
    explicit SoundSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The system constructed last and still alive; a GameError when there is none.
    static SoundSystem& current();
    static bool exists();

    // Stops every playback and plays on `device` from now on.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }

    // The sound of that linkage name from the asset library, loaded on its first use and kept
    // for the life of the system, so a music change never reads its file again. Throws
    // AssetError when it is missing or unreadable.
    std::shared_ptr<const SoundData> sound(std::string_view name);
    // Makes `name` answer with in-memory data instead of a file.
    void provide(std::shared_ptr<const SoundData> data);

    // Plays from `startMs`, `plays` times (below 1 counts as 1), each time from `startMs`.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundData> data, double startMs = 0, int plays = 1,
                                       double gain = 1);
    // Stops every playback; no completion handler runs.
    void stopAll();
    // Ends the playbacks whose last play is over and runs their completion handlers. The game's
    // sound player calls it from its frame step.
    void poll();

    size_t playingCount() const { return channels_.size(); }

private:
    friend class SoundChannel;
    void stopChannel(SoundChannel& channel);

    std::unique_ptr<AudioDevice> device_;
    std::vector<SoundChannel*> channels_;
    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> loaded_;
    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> provided_;
    SoundSystem* previous_ = nullptr;
};

}  // namespace rt
