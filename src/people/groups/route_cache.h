#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "people/pathfinding/a_star.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

class FieldTemplete;

// The routes between the meeting cells of neighbouring sections, built one section every
// fifth runtime frame after a start, and the first hop from one section toward another.
// Built once per scene: after completion nothing rebuilds it.
class RouteCache {
public:
    enum Direction { RIGHT, BOTTOM, LEFT, TOP };
    static constexpr int32_t FRAME_DELAY = 5;

    using Sections = std::function<std::vector<FieldTemplete*>()>;
    // `sections` gives the field's sections in its order; `onComplete` runs once, at completion.
    RouteCache(int32_t cell_size, Sections sections, std::function<void()> onComplete);

    // From the first section again on this map, on every runtime frame from now (paused or not);
    // nothing once complete.
    void start(std::shared_ptr<WalkMap> map);
    bool isComplete() const { return complete_; }
    bool isBuilding() const { return frame_.active(); }

    // A copy of the first hop from the start section's meeting cell toward the goal section;
    // empty while the start section has no entry.
    AStar::Route getRouteCache(FieldTemplete& startField, FieldTemplete& goalField) const;
    // The route from the section's meeting cell to its neighbour's in that direction; none
    // when the section has no such neighbour or no entry yet.
    const AStar::Route* route(const FieldTemplete& section, Direction direction) const;

private:
    using Entry = std::array<std::optional<AStar::Route>, 4>;

    void onFrame();
    void computeSection(FieldTemplete& section);
    // A first hop and the length in nodes of the hop after it (0 without a turn or a route).
    struct Hop {
        const AStar::Route* route = nullptr;
        size_t then = 0;
    };
    Hop firstHop(const FieldTemplete& start, Direction first, bool turns, Direction then) const;

    int32_t cell_size_;
    Sections sections_;
    std::function<void()> onComplete_;
    std::unique_ptr<AStar> finder_;
    std::map<std::string, Entry> cache_;
    size_t nextSection_ = 0;
    int32_t delay_ = 0;
    bool complete_ = false;
    rt::Subscription frame_;
};

}  // namespace zelko
