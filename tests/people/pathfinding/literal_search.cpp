#include "literal_search.h"

#include <algorithm>
#include <cstdlib>

#include "people/pathfinding/a_star.h"

namespace zelko::testing {

std::optional<std::vector<CellPoint>> literalSearch(WalkMap map, CellPoint start, CellPoint goal, bool riot,
                                                    bool limited) {
    Node& goalNode = map[goal.y][goal.x];
    Node& startNode = map[start.y][start.x];
    goalNode.state = AStar::G;
    startNode.state = AStar::S;
    auto h = [&](const Node& n) { return std::abs(n.x - goalNode.x) + std::abs(n.y - goalNode.y); };
    auto cost = [](const Node& a, const Node& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };

    for (auto& row : map)
        for (auto& n : row) n.clear();
    const int width = static_cast<int>(map[0].size()), height = static_cast<int>(map.size());
    std::vector<Node*> open, close;
    // Order of entry into the open list, by cell.
    std::vector<int> entered(static_cast<size_t>(width * height), -1);
    auto entry = [&](const Node* n) -> int& { return entered[static_cast<size_t>(n->y * width + n->x)]; };
    int entries = 0;
    startNode.f_star = h(startNode);
    open.push_back(&startNode);
    entry(&startNode) = entries++;
    int counter = 0;
    auto listed = [](const std::vector<Node*>& list, const Node& m) {
        return std::any_of(list.begin(), list.end(), [&](const Node* o) { return o->x == m.x && o->y == m.y; });
    };
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};

    while (!open.empty()) {
        std::sort(open.begin(), open.end(), [&](const Node* a, const Node* b) {
            if (a->f_star != b->f_star) return a->f_star < b->f_star;
            return entry(a) > entry(b);
        });
        if (open.front()->isGoalNode()) break;
        Node* n = open.front();
        open.erase(open.begin());
        close.push_back(n);
        for (int d = 0; d < 4; ++d) {
            int mx = n->x + dx[d], my = n->y + dy[d];
            if (mx < 0 || mx >= width || my < 0 || my >= height) continue;
            Node& m = map[my][mx];
            if (!m.isWalk()) continue;
            if (m.isCrushWall() && !riot) continue;
            m.f_star = n->f_star - h(*n) + h(m) + cost(*n, m);
            if (!listed(open, m) && !listed(close, m)) {
                m.parent = n;
                open.push_back(&m);
                entry(&m) = entries++;
            }
            if (limited && ++counter > 1000) return std::nullopt;
        }
    }
    if (open.empty()) return std::nullopt;
    std::vector<CellPoint> route;
    for (const Node* n = open.front(); n->parent; n = n->parent) route.push_back({n->x, n->y});
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace zelko::testing
