#pragma once
#include <cstdint>

namespace zelko {

// What the sound classes need of the entry object: its suspension flag and the stored
// sound-off setting.
class SoundHost {
public:
    virtual ~SoundHost() = default;
    // 1 while the application is suspended, else 0.
    virtual int32_t chudanFlg() const = 0;
    // Store key `soundNg`: 1 only when the stored value is 1, else 0.
    virtual int32_t storedSoundNg() const = 0;
    // Writes store key `soundNg` and flushes the store.
    virtual void storeSoundNg(int32_t value) = 0;
};

}  // namespace zelko
