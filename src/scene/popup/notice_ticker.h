#pragma once
#include <cstdint>
#include <string>

namespace zelko {

// The notice ticker of the game screen, as the popup protocol drives it.
class NoticeTicker {
public:
    virtual ~NoticeTicker() = default;
    // The notice's length in ticker frames; below 1 it runs until closed.
    virtual void setTime(int32_t frame) = 0;
    virtual void setNaiyou(const std::string& naiyou) = 0;
    virtual void _start() = 0;
    // Runs the closing part (or closes right after the opening part if still in it).
    virtual void _end() = 0;
};

}  // namespace zelko
