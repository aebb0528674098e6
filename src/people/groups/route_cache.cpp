/*
 * Precomputes the walks between adjacent sections and picks from them the first leg toward any
 * other section. Calling start arms a frame listener; onFrame then hands one section per turn to
 * computeSection, and the turn after the last one removes the listener and reports completion.
 * Lookups read the same map by section name, so sections already done can be answered while the
 * rest are pending.
 */
#include "people/groups/route_cache.h"

#include "field/template/field_templete.h"
#include "platform/runtime/runtime.h"

namespace zelko {

namespace {

FieldTemplete* neighbour(const FieldTemplete& section, RouteCache::Direction direction) {
    switch (direction) {
        case RouteCache::RIGHT: return section.getRightField();
        case RouteCache::BOTTOM: return section.getBottomField();
        case RouteCache::LEFT: return section.getLeftField();
        case RouteCache::TOP: return section.getTopField();
    }
    return nullptr;
}

}  // namespace

RouteCache::RouteCache(int32_t cell_size, Sections sections, std::function<void()> onComplete)
    : cell_size_(cell_size), sections_(std::move(sections)), onComplete_(std::move(onComplete)) {}

void RouteCache::start(std::shared_ptr<WalkMap> map) {
    if (complete_) return;
    if (!finder_) finder_ = std::make_unique<AStar>(cell_size_, nullptr);
    finder_->setMapNode(std::move(map));
    // A restart before completion drops the routes found so far, since they belong to the former
    // map. A running listener and its delay count carry on.
    cache_.clear();
    nextSection_ = 0;
    if (!frame_.active())
        frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { onFrame(); });
}

void RouteCache::onFrame() {
    if (++delay_ < FRAME_DELAY) return;
    delay_ = 0;
    // The list is fetched anew on each turn and the index checked against its current size. With
    // two sections, work falls on frames 5 and 10 and completion on frame 15.
    const std::vector<FieldTemplete*> sections = sections_ ? sections_() : std::vector<FieldTemplete*>{};
    if (nextSection_ < sections.size()) {
        if (FieldTemplete* section = sections[nextSection_]) computeSection(*section);
        ++nextSection_;
        return;
    }
    frame_.remove();
    // Set before the callback, so a start made from inside it returns at once.
    complete_ = true;
    if (onComplete_) onComplete_();
}

void RouteCache::computeSection(FieldTemplete& section) {
    Entry& entry = cache_[section.name];
    const CellPoint from = section.getMeeting_pos();
    for (Direction d : {RIGHT, BOTTOM, LEFT, TOP}) {
        FieldTemplete* next = neighbour(section, d);
        if (!next) continue;
        const CellPoint to = next->getMeeting_pos();
        // Never a search from a cell to itself.
        std::optional<AStar::Route> found = from == to ? std::nullopt : finder_->getRouteList(from, to);
        // A failed search is stored as an empty route, which is not the same as an unset slot:
        // route() then gives a pointer to it rather than null, and firstHop counts its length as
        // 0.
        entry[d] = found.value_or(AStar::Route{});
    }
}

const AStar::Route* RouteCache::route(const FieldTemplete& section, Direction direction) const {
    auto it = cache_.find(section.name);
    if (it == cache_.end() || !it->second[direction]) return nullptr;
    return &*it->second[direction];
}

RouteCache::Hop RouteCache::firstHop(const FieldTemplete& start, Direction first, bool turns, Direction then) const {
    Hop hop{route(start, first), 0};
    const FieldTemplete* next = neighbour(start, first);
    const AStar::Route* after = turns && next ? route(*next, then) : nullptr;
    if (after) hop.then = after->size();
    return hop;
}

AStar::Route RouteCache::getRouteCache(FieldTemplete& startField, FieldTemplete& goalField) const {
    if (!cache_.count(startField.name)) return {};
    for (Direction d : {RIGHT, BOTTOM, LEFT, TOP}) {
        if (neighbour(startField, d) == &goalField) {
            const AStar::Route* r = route(startField, d);
            return r ? *r : AStar::Route{};
        }
    }
    const bool above = goalField.y < startField.y, below = goalField.y > startField.y;
    const bool toLeft = goalField.x < startField.x, toRight = goalField.x > startField.x;

    // The vertical first hop and the sideways hop after it; and the other way round.
    const bool across = toLeft || toRight, upOrDown = above || below;
    // For a goal above and to the right, vertical is TOP followed by RIGHT, and horizontal is
    // RIGHT followed by TOP.
    const Hop vertical = upOrDown ? firstHop(startField, above ? TOP : BOTTOM, across, toLeft ? LEFT : RIGHT) : Hop{};
    const Hop horizontal = across ? firstHop(startField, toLeft ? LEFT : RIGHT, upOrDown, above ? TOP : BOTTOM) : Hop{};
    if (vertical.route && horizontal.route) {
        // Sideways needs a known second hop on both ways and a strictly shorter total: 6 + 4
        // against 5 + 7 is 10 < 12, so the horizontal hop is taken. A tie goes to the vertical
        // one.
        const bool sideways = vertical.then > 0 && horizontal.then > 0 &&
                              horizontal.route->size() + horizontal.then < vertical.route->size() + vertical.then;
        return sideways ? *horizontal.route : *vertical.route;
    }
    if (vertical.route) return *vertical.route;
    if (horizontal.route) return *horizontal.route;
    return {};
}

}  // namespace zelko
