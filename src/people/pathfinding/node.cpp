/*
 * Sorts a walk cell by its present code, which during a search may be a start or goal mark.
 */
#include "people/pathfinding/node.h"

#include "people/pathfinding/a_star.h"

namespace zelko {

bool Node::isGoalNode() const { return state == AStar::G; }
// Breakable walls pass; the finder itself refuses them outside riot mode.
bool Node::isWalk() const { return state != AStar::X && state != AStar::TABLE; }
bool Node::isFloor() const { return state == AStar::ROOM_FLOOR; }
bool Node::isCrushWall() const { return state == AStar::CRUSH_WALL; }
bool Node::canSit() const { return state == AStar::SIT; }

}  // namespace zelko
