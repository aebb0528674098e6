#pragma once
// The path finder and its cell codes (`AStar::O` and the rest) live with the finder.
#include "people/pathfinding/a_star.h"
