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
    std::vector<Node*> open;
    // Order of entry into the open list, by cell.
    std::vector<int> entered(static_cast<size_t>(width * height), -1);
    auto entry = [&](const Node* n) -> int& { return entered[static_cast<size_t>(n->y * width + n->x)]; };
    int entries = 0;
    startNode.f_star = h(startNode);
    open.push_back(&startNode);
    entry(&startNode) = entries++;
    int counter = 0;
    // Whether a cell is on either list, by its coordinates; kept beside the lists rather than
    // found by scanning them, which is the same answer.
    std::vector<char> listed(static_cast<size_t>(width * height), 0);
    auto onAList = [&](const Node& m) -> char& { return listed[static_cast<size_t>(m.y * width + m.x)]; };
    onAList(startNode) = 1;
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};

    // The open list sorted by f ascending, the newest first among equal f, starts with this
    // node; the order is total, so picking it is sorting and taking the first.
    auto first = [&] {
        return std::min_element(open.begin(), open.end(), [&](const Node* a, const Node* b) {
            if (a->f_star != b->f_star) return a->f_star < b->f_star;
            return entry(a) > entry(b);
        });
    };
    const Node* reached = nullptr;
    while (!open.empty()) {
        auto at = first();
        Node* n = *at;
        if (n->isGoalNode()) {
            reached = n;
            break;
        }
        open.erase(at);
        for (int d = 0; d < 4; ++d) {
            int mx = n->x + dx[d], my = n->y + dy[d];
            if (mx < 0 || mx >= width || my < 0 || my >= height) continue;
            Node& m = map[my][mx];
            if (!m.isWalk()) continue;
            if (m.isCrushWall() && !riot) continue;
            m.f_star = n->f_star - h(*n) + h(m) + cost(*n, m);
            if (!onAList(m)) {
                onAList(m) = 1;
                m.parent = n;
                open.push_back(&m);
                entry(&m) = entries++;
            }
            if (limited && ++counter > AStar::SEARCH_LIMIT) return std::nullopt;
        }
    }
    if (!reached) return std::nullopt;
    std::vector<CellPoint> route;
    for (const Node* n = reached; n->parent; n = n->parent) route.push_back({n->x, n->y});
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace zelko::testing
