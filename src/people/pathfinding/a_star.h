#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "field/grid/field_geometry.h"
#include "people/pathfinding/node.h"
#include "people/pathfinding/path_walker.h"
#include "people/pathfinding/walk_map.h"
#include "people/services/cell_point.h"
#include "platform/display/geometry.h"

namespace zelko {

// A four-way route finder over the shared walk map, and the glide that walks its character
// along the route one cell at a time, one glide frame per `AStar_loop`.
//
// Among open nodes of equal f the newest is taken first. Searches mark their start and goal
// cells in the map and restore both on every way out. After calling its character
// (`moveFinish`, `searchFalse`, `GetNewMemento`) the finder touches nothing of itself, so the
// character may drop it from inside the call.
class AStar {
public:
    // Cell codes of the walk grid.
    static constexpr int32_t O = 0;           // open floor
    static constexpr int32_t X = 1;           // wall
    static constexpr int32_t SIT = 2;         // seat or work spot
    static constexpr int32_t GET_FOOD = 3;    // tray pick-up
    static constexpr int32_t TRUSH_FOOD = 4;  // tray return
    static constexpr int32_t ROOM_FLOOR = 5;  // refused as a goal in riot mode
    static constexpr int32_t CRUSH_WALL = 6;  // outer wall, walkable only in riot mode
    static constexpr int32_t TABLE = 9;
    static constexpr int32_t S = 88;  // start mark during a search
    static constexpr int32_t G = 99;  // goal mark during a search

    // Seconds per cell at 24 frames a second.
    static constexpr double TWEEN_TIME = 0.21;
    // Neighbours a character's search may examine: four for every cell of the field. A search
    // examines the neighbours of each cell at most once, so on the field the cap is never met
    // and only a goal out of reach fails; with a cap of 1000, most of the factory's seats were
    // out of reach of its section's meeting cell.
    static constexpr int32_t SEARCH_LIMIT = 4 * field_geometry::FIELD_COLUMNS * field_geometry::FIELD_ROWS;

    // First step first, goal last; the start cell is not in it. Nodes are copies, so a route
    // outlives the map it was found on.
    using Route = std::vector<Node>;

    // A finder for `myTarget`, or with none for routes between given cells only.
    AStar(int32_t CELL_SIZE, PathWalker* myTarget);

    // Searches from now on use this map (shared; kept alive while this finder holds it).
    void setMapNode(std::shared_ptr<WalkMap> map);
    // Drops the map, the character and the route and ends a glide; every search is refused after.
    void _delete();

    // The cell is walkable, not a breakable wall outside riot mode and not room floor in riot
    // mode: the tests a goal must pass. False off the map or without one.
    bool canWalk(int32_t cell_x, int32_t cell_y) const;
    bool canSit(int32_t cell_x, int32_t cell_y) const;
    bool canCrushWall(int32_t cell_x, int32_t cell_y) const;

    // Searches from the character's cell (at most SEARCH_LIMIT neighbours) and holds the route;
    // walking does not start. False on a refusal, and after `searchFalse` when no route is found.
    bool getRoute(int32_t goal_x, int32_t goal_y);
    // `getRoute`, then the first step starts at once.
    bool gotoRoute(int32_t goal_x, int32_t goal_y);
    // The route between two given cells without a limit, not held. None when refused (no map,
    // a goal that is not walkable or off the map); empty when the cells cannot be joined or are
    // the same cell.
    std::optional<Route> getRouteList(CellPoint start, CellPoint goal_p);
    // Holds this route, from its first step.
    void setCacheData(Route route);
    // Drops the held route; a glide under way runs to its end, and `moveFinish` is not called.
    void moveCancel();
    // Drops the route, ends a glide and puts the character on the centre of the cell.
    void warp(int32_t cell_x, int32_t cell_y);

    // A route is held, walked to its end or not.
    bool haveList() const { return !routeList_.empty(); }
    // Steps remain to be started, or a glide is under way.
    bool isMoving() const { return moveState_ < routeList_.size() || isTweenning_; }
    // From the start of a step until the route ends or is dropped.
    bool startFlg() const { return _startFlg_; }
    // The centre, in field points, of the cell of the next step to start (of the last cell
    // once every step has started). Raises when no route is held.
    rt::Point getNextMoveVector() const;

    // One step of the character: a glide frame when gliding, else the next step of the route.
    void AStar_loop();
    // Starts the next step of the held route; ends the route once every step has started.
    void move();

    const Route& routeList() const { return routeList_; }
    size_t moveState() const { return moveState_; }
    bool isTweenning() const { return isTweenning_; }

    // Set from the game's quick mode; the glide does not read it.
    bool QuickMode = false;
    // Riot mode: breakable walls walkable, room floor refused as a goal.
    bool boudouFlg = false;

private:
    // The codes of the start and goal cells before they were marked.
    struct NodeMemento {
        int32_t start = 0, goal = 0;
    };

    Node* nodeAt(int32_t x, int32_t y) const;
    bool goalAllowed(const Node& goal) const;
    // Marks goal then start, searches, restores both; the route to the goal, or none.
    std::optional<Route> searchMarked(Node& start, Node& goal, bool limited);
    // The search over marked cells; the goal node reached, or null.
    Node* processAStar(Node& start, Node& goal, bool limited) const;

    PathWalker* myChr_;
    std::shared_ptr<WalkMap> mapNode_;
    NodeMemento memento_;
    Route routeList_;
    size_t moveState_ = 0;
    int32_t CELL_;
    bool isTweenning_ = false;
    rt::Point vel_, target_;
    int32_t frameCnt_ = 0, frameTime_ = 0;
    bool _startFlg_ = false;
};

}  // namespace zelko
