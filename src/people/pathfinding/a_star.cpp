/*
 * Finds four-way routes over the shared walk map and glides a character along them cell by cell. A
 * request first passes the goal tests; then the two end cells are marked in the map, the search
 * runs between them, the marks are undone and the path is copied into a route. A held route is
 * walked by repeated loop calls, which either start the next step or move the body by one glide
 * frame. Searches on a thread share the open buckets and the stamp counter, while route, step
 * index and glide belong to the finder.
 */
#include "people/pathfinding/a_star.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/util/my_util.h"
#include "platform/base/game_error.h"
#include "platform/display/display_object.h"

namespace zelko {

namespace {

constexpr uint8_t kOpen = 1;
constexpr uint8_t kClosed = 2;

// Left, down, right, up.
constexpr int32_t kStepX[4] = {-1, 0, 1, 0};
// The order settles ties: of four neighbours entered together with equal f, up is the newest and
// is expanded first.
constexpr int32_t kStepY[4] = {0, 1, 0, -1};

// An open-list entry. A node whose f changes is entered again under its new f; the old entry
// then no longer matches the node and is skipped.
struct OpenEntry {
    uint32_t seq;
    Node* node;
};

// The open list as f buckets. With unit steps and the Manhattan estimate a neighbour's f is the
// expanded node's f or two more, so only two buckets are ever in use: f == cur and f == cur + 2.
// Each bucket is ordered by entry into the open list, newest at the back.
struct OpenBuckets {
    std::vector<OpenEntry> now, next;
};

// One thread searches at a time; a search never calls out, so one workspace serves all finders.
thread_local OpenBuckets tBuckets;
// Raised before each search, so a fresh node's stamp of 0 never matches, and one counter for all
// finders keeps marks left by one from passing as another's.
thread_local uint64_t tSearchStamp = 0;

// A node entered again keeps its first sequence number, so it must go back to its old place in the
// order; a plain push would make it the newest.
void insertBySeq(std::vector<OpenEntry>& bucket, OpenEntry e) {
    auto at = std::upper_bound(bucket.begin(), bucket.end(), e.seq,
                               [](uint32_t s, const OpenEntry& o) { return s < o.seq; });
    bucket.insert(at, e);
}

}  // namespace

AStar::AStar(int32_t CELL_SIZE, PathWalker* myTarget) : myChr_(myTarget), CELL_(CELL_SIZE) {}

void AStar::setMapNode(std::shared_ptr<WalkMap> map) { mapNode_ = std::move(map); }

void AStar::_delete() {
    mapNode_.reset();
    memento_ = {};
    myChr_ = nullptr;
    routeList_.clear();
    moveState_ = 0;
    _startFlg_ = false;
    isTweenning_ = false;
}

Node* AStar::nodeAt(int32_t x, int32_t y) const {
    if (!mapNode_ || mapNode_->empty()) return nullptr;
    auto& map = *mapNode_;
    if (y < 0 || y >= static_cast<int32_t>(map.size())) return nullptr;
    if (x < 0 || x >= static_cast<int32_t>(map[0].size()) || x >= static_cast<int32_t>(map[y].size())) return nullptr;
    return &map[y][x];
}

// Room floor passes here even in riot mode; canWalk adds that refusal, so getRoute applies it and
// getRouteList does not.
bool AStar::goalAllowed(const Node& goal) const {
    if (!goal.isWalk()) return false;
    if (goal.isCrushWall() && !boudouFlg) return false;
    return true;
}

bool AStar::canWalk(int32_t cell_x, int32_t cell_y) const {
    const Node* n = nodeAt(cell_x, cell_y);
    return n && goalAllowed(*n) && !(n->isFloor() && boudouFlg);
}

bool AStar::canSit(int32_t cell_x, int32_t cell_y) const {
    const Node* n = nodeAt(cell_x, cell_y);
    return n && n->canSit();
}

bool AStar::canCrushWall(int32_t cell_x, int32_t cell_y) const {
    const Node* n = nodeAt(cell_x, cell_y);
    return n && n->isCrushWall();
}

bool AStar::getRoute(int32_t goal_x, int32_t goal_y) {
    if (!mapNode_ || !myChr_) return false;
    // A held route is never replaced here, so the caller must cancel it or walk it to its end
    // first.
    if (!routeList_.empty()) return false;
    if (!canWalk(goal_x, goal_y)) return false;
    Node& goal = *nodeAt(goal_x, goal_y);
    CellPoint at = myChr_->getMyPosition();
    Node* start = nodeAt(at.x, at.y);
    // Standing on the goal is a refusal, not a failed search.
    if (!start || start == &goal) return false;
    auto route = searchMarked(*start, goal, true);
    if (!route) {
        myChr_->searchFalse();
        return false;
    }
    routeList_ = std::move(*route);
    moveState_ = 0;
    _startFlg_ = false;
    return true;
}

bool AStar::gotoRoute(int32_t goal_x, int32_t goal_y) {
    if (!getRoute(goal_x, goal_y)) return false;
    move();
    return true;
}

std::optional<AStar::Route> AStar::getRouteList(CellPoint start, CellPoint goal_p) {
    Node* goal = nodeAt(goal_p.x, goal_p.y);
    if (!goal || !goalAllowed(*goal)) return std::nullopt;
    Node* from = nodeAt(start.x, start.y);
    if (!from) return std::nullopt;
    // Marking one cell as both start and goal would lose its code; there is nothing to walk.
    if (from == goal) return Route{};
    auto route = searchMarked(*from, *goal, false);
    return route ? std::move(*route) : Route{};
}

std::optional<AStar::Route> AStar::searchMarked(Node& start, Node& goal, bool limited) {
    // The marks overwrite the cells' codes, so both are saved first. The two nodes must differ, or
    // the start mark would wipe out the goal mark and the search could not end in success.
    memento_.goal = goal.state;
    goal.state = G;
    memento_.start = start.state;
    start.state = S;
    Node* reached = processAStar(start, goal, limited);
    std::vector<const Node*> chain;
    // The start has no parent, which ends the walk back and leaves it out of the route.
    for (const Node* n = reached; n && n->parent; n = n->parent) chain.push_back(n);
    // Restored before the route is copied, so its last step carries the goal cell's real code and
    // not the mark 99.
    goal.state = memento_.goal;
    start.state = memento_.start;
    if (!reached) return std::nullopt;
    Route route;
    route.reserve(chain.size());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) route.emplace_back((*it)->x, (*it)->y, (*it)->state);
    return route;
}

Node* AStar::processAStar(Node& start, Node& goal, bool limited) const {
    auto& map = *mapNode_;
    const int32_t width = static_cast<int32_t>(map[0].size());
    const int32_t height = static_cast<int32_t>(map.size());
    const int32_t gx = goal.x, gy = goal.y;
    const bool riot = boudouFlg;
    auto h = [gx, gy](const Node& n) { return std::abs(n.x - gx) + std::abs(n.y - gy); };

    const uint64_t stamp = ++tSearchStamp;
    OpenBuckets& open = tBuckets;
    open.now.clear();
    open.next.clear();
    uint32_t seq = 0;
    int32_t counter = 0;

    // The start has g = 0, so its f is just its distance to the goal, the least any route can
    // cost.
    int32_t cur = h(start);
    start.searchStamp = stamp;
    start.parent = nullptr;
    start.f_star = cur;
    start.list = kOpen;
    start.openSeq = seq++;
    open.now.push_back({start.openSeq, &start});

    for (;;) {
        Node* n = nullptr;
        for (;;) {
            while (!open.now.empty()) {
                Node* e = open.now.back().node;
                // Entries left behind by a change of f, or whose node is already closed, fail this
                // test and are dropped.
                if (e->list == kOpen && static_cast<int32_t>(e->f_star) == cur) {
                    n = e;
                    break;
                }
                open.now.pop_back();
            }
            if (n) break;
            if (open.next.empty()) return nullptr;
            // The current bucket is empty by now, so the swap also leaves an empty one for the new
            // f + 2.
            std::swap(open.now, open.next);
            cur += 2;
        }
        if (n->state == G) return n;
        open.now.pop_back();
        n->list = kClosed;

        // g is not stored but won back from f. With cur = 5 and h = 5, g is 0; a neighbour at h =
        // 4 gets f = 0 + 4 + 1 = 5 and one at h = 6 gets 7, the next bucket.
        const int32_t gn = cur - h(*n);
        for (int d = 0; d < 4; ++d) {
            const int32_t mx = n->x + kStepX[d], my = n->y + kStepY[d];
            if (mx < 0 || mx >= width || my < 0 || my >= height) continue;
            Node& m = map[my][mx];
            const int32_t s = m.state;
            // Room floor may be crossed even in riot mode, and the start and goal marks pass as
            // open cells.
            if (s == X || s == TABLE || (s == CRUSH_WALL && !riot)) continue;
            const int32_t fm = gn + h(m) + 1;
            if (m.searchStamp != stamp) {
                m.searchStamp = stamp;
                m.parent = n;
                m.f_star = fm;
                m.list = kOpen;
                m.openSeq = seq++;
                (fm == cur ? open.now : open.next).push_back({m.openSeq, &m});
            } else if (static_cast<int32_t>(m.f_star) != fm) {
                // Only f changes: the parent stays the node that reached this one first, and a
                // closed node is not opened again, so each cell is expanded at most once.
                m.f_star = fm;
                if (m.list == kOpen) insertBySeq(fm == cur ? open.now : open.next, {m.openSeq, &m});
            }
            // Blocked and off-map neighbours were skipped above and do not count toward the limit.
            if (limited && ++counter > SEARCH_LIMIT) return nullptr;
        }
    }
}

void AStar::setCacheData(Route route) {
    routeList_ = std::move(route);
    moveState_ = 0;
    _startFlg_ = false;
}

void AStar::moveCancel() {
    // The glide flag is left alone, so the body still reaches the centre of its cell instead of
    // stopping between two.
    routeList_ = Route{};
    moveState_ = 0;
    _startFlg_ = false;
}

void AStar::warp(int32_t cell_x, int32_t cell_y) {
    moveCancel();
    isTweenning_ = false;
    if (!myChr_) return;
    rt::DisplayObject& body = myChr_->walkerBody();
    body.x = cell_x * CELL_ + CELL_ / 2;
    body.y = cell_y * CELL_ + CELL_ / 2;
}

rt::Point AStar::getNextMoveVector() const {
    if (routeList_.empty()) throw rt::GameError("getNextMoveVector: no route is held");
    // The index already points past the step being glided, so during a glide this is the cell
    // after it. With 3 steps all started, min(3, 2) picks the last.
    const Node& n = routeList_[std::min(moveState_, routeList_.size() - 1)];
    return {static_cast<double>(n.x * CELL_ + CELL_ / 2), static_cast<double>(n.y * CELL_ + CELL_ / 2)};
}

void AStar::AStar_loop() {
    if (!isTweenning_) {
        move();
        return;
    }
    // A glide implies a character: move starts none without one, and _delete ends the glide when
    // it drops it.
    rt::DisplayObject& body = myChr_->walkerBody();
    body.x += vel_.x;
    body.y += vel_.y;
    if (++frameCnt_ >= frameTime_) {
        // The sum of the steps can miss the centre by a rounding error; land on it exactly.
        body.x = target_.x;
        body.y = target_.y;
        isTweenning_ = false;
    }
}

void AStar::move() {
    if (isTweenning_ || !myChr_ || routeList_.empty()) return;
    // Reached on the call after the last glide has ended. The route is cleared before moveFinish,
    // so the character can request a new one from inside that call.
    if (moveState_ >= routeList_.size()) {
        routeList_ = Route{};
        moveState_ = 0;
        _startFlg_ = false;
        myChr_->moveFinish();
        return;
    }
    const Node& next = routeList_[moveState_];
    const int32_t nx = next.x, ny = next.y;
    // With cells of 30, column 2 has its centre at 2 * 30 + 15 = 75.
    target_ = {static_cast<double>(nx * CELL_ + CELL_ / 2), static_cast<double>(ny * CELL_ + CELL_ / 2)};
    // Fixed at 24 frames a second whatever the runtime's rate: 4, 5 or 6 frames a cell.
    frameTime_ = static_cast<int32_t>(std::lround(TWEEN_TIME * 24)) + MyUtil::xGetRandom(-1, 1);
    const rt::DisplayObject& body = myChr_->walkerBody();
    // Measured from where the body really is, so one standing off centre is brought back into
    // line; 30 points in 5 frames make 6 a frame.
    vel_ = {(target_.x - body.x) / frameTime_, (target_.y - body.y) / frameTime_};
    frameCnt_ = 0;
    isTweenning_ = true;
    _startFlg_ = true;
    ++moveState_;
    myChr_->GetNewMemento(nx, ny);
}

}  // namespace zelko
