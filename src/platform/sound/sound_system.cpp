/*
 * Turns sound names into sample data and tracks live channels on one device. play() adds a channel
 * to a list of raw pointers; stopChannel(), stopAll() and poll() take it out again, detaching it
 * with the position its voice had reached. Each system remembers the one that was current before
 * it, so systems nest.
 */
#include "platform/sound/sound_system.h"

#include <algorithm>

#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/sound/null_audio_device.h"

namespace rt {

namespace {
SoundSystem* g_current = nullptr;
}

SoundSystem::SoundSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()), previous_(g_current) {
    g_current = this;
}

SoundSystem::~SoundSystem() {
    stopAll();
    // With A created and then B, destroying B makes A current again.
    if (g_current == this) g_current = previous_;
}

SoundSystem& SoundSystem::current() {
    if (!g_current) throw GameError("no sound system has been created");
    return *g_current;
}

bool SoundSystem::exists() { return g_current != nullptr; }

void SoundSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    // Voices belong to the old device, so they are stopped while it still exists.
    stopAll();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

std::shared_ptr<const SoundData> SoundSystem::sound(std::string_view name) {
    // Provided data wins over a file of the same name, even one already loaded.
    if (auto it = provided_.find(name); it != provided_.end()) return it->second;
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    auto data = loadWav(AssetLibrary::instance().soundPath(name), std::string(name));
    // Reached only when loadWav() returned, so a failed load is tried again next time.
    loaded_.emplace(std::string(name), data);
    return data;
}

void SoundSystem::provide(std::shared_ptr<const SoundData> data) {
    std::string name = data->name;
    provided_[name] = std::move(data);
}

std::shared_ptr<SoundChannel> SoundSystem::play(std::shared_ptr<const SoundData> data, double startMs, int plays,
                                                double gain) {
    double g = SoundChannel::clampGain(gain);
    auto voice = device_->start(std::move(data), startMs, plays, static_cast<float>(g));
    auto channel = std::make_shared<SoundChannel>(*this, voice, g);
    channels_.push_back(channel.get());
    return channel;
}

void SoundSystem::stopChannel(SoundChannel& channel) {
    // The position has to be read before the voice is released.
    double at = device_->positionMs(channel.voice_);
    device_->release(channel.voice_);
    std::erase(channels_, &channel);
    channel.detach(at);
}

void SoundSystem::stopAll() {
    auto all = std::move(channels_);
    channels_.clear();
    for (auto* c : all) c->detach(device_->positionMs(c->voice_));
    device_->releaseAll();
}

void SoundSystem::poll() {
    // Collected first, because stopChannel() erases from channels_ and would invalidate the loop
    // over it.
    std::vector<SoundChannel*> ended;
    for (auto* c : channels_)
        if (device_->finished(c->voice_)) ended.push_back(c);
    // Handlers may start, stop or destroy channels: detach all first, then call a copy of
    // each handler.
    std::vector<std::function<void()>> handlers;
    for (auto* c : ended) {
        handlers.push_back(c->onComplete_);
        stopChannel(*c);
    }
    for (auto& h : handlers)
        if (h) h();
}

}  // namespace rt
