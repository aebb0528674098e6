#pragma once
#include <functional>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/time/tweens.h"

namespace rt {
class DisplayObject;
}

namespace zelko {

// The slide of a list from one page to the next: the tiles move 50 points out while fading,
// all together over 0.1 s; then the list is refilled and they come in from the other side.
class PageSlide {
public:
    static constexpr double tween_time = 100;
    static constexpr double distance = -50;

    struct Tile {
        rt::DisplayObject* tile;
        rt::Point home;
    };
    enum class Direction { Left, Right };

    // Starts nothing while a slide plays (answers false). `between` runs once the tiles are
    // out, `done` once they are back home.
    bool start(std::vector<Tile> tiles, Direction direction, std::function<void()> between, std::function<void()> done);
    bool playing() const;
    // Ends the slide where it stands.
    void stop();

private:
    rt::TweenSpec move(double fromOffset, double toOffset, double fromAlpha, double toAlpha) const;

    std::vector<Tile> tiles_;
    rt::Tweens::Id id_ = 0;
};

}  // namespace zelko
