#pragma once
#include <memory>
#include <string>

#include "platform/sound/sound_data.h"

namespace rt::testing {

// Silent mono data of the given length at 1000 Hz, so one frame is one millisecond.
inline std::shared_ptr<const SoundData> silence(const std::string& name, int ms) {
    auto d = std::make_shared<SoundData>();
    d->name = name;
    d->sampleRate = 1000;
    d->samples.assign(static_cast<size_t>(ms), 0);
    return d;
}

}  // namespace rt::testing
