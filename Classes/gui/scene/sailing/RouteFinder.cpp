/*
 * Searches the hexagon grid for a way round the islands and lays the player's route along it.
 * AStarPath expands the open node with the lowest f through getNearPoints, and pathTo walks the
 * parents back once the goal is met. linkRoute searches from the route's last point and appends to
 * the area's m_path, which must therefore already hold the ship's point.
 */
#include "Classes/gui/scene/sailing/RouteFinder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "Classes/entity/Dock/SeaArea.h"

namespace {

constexpr float kStepCost = 10;

struct Node {
    SailPoint* point;
    float g;  ///< The cost from the start.
    float f;  ///< That and the estimate to the goal.
};

/// Each point that has been reached, with the one before it; null for the start.
using Parents = std::map<SailPoint*, SailPoint*>;

// The estimate is the straight line in column and row numbers: 3 columns and 4 rows away gives 50.
// It can exceed the true cost, since a slanting step costs 10 but is estimated at about 14.1.
Node makeNode(SailPoint* point, float g, const SailPoint& goal) {
    const int dx = point->m_x - goal.m_x;
    const int dy = point->m_y - goal.m_y;
    return {point, g, g + kStepCost * std::sqrt(static_cast<float>(dx * dx + dy * dy))};
}

/// Among equals the foremost wins, which is the one added last.
Node takeBestNode(std::deque<Node>& open) {
    const auto best = std::ranges::min_element(open, {}, &Node::f);
    const Node node = *best;
    open.erase(best);
    return node;
}

std::vector<SailPoint*> pathTo(SailPoint* goal, const Parents& parents) {
    std::vector<SailPoint*> path;
    // The start's null parent ends the walk, so the start itself stays out of the path.
    for (SailPoint* point = goal; parents.at(point); point = parents.at(point)) path.push_back(point);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

std::vector<SailPoint*> getNearPoints(const SeaArea& area, const SailPoint& point) {
    // The slanting neighbours of an even column lie one row up, those of an odd column one row
    // down: (2, 3) touches (1, 4) and (3, 4), while (3, 3) touches (2, 2) and (4, 2).
    const int slant = point.m_x % 2 == 0 ? 1 : -1;
    const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {-1, slant}, {1, slant}, {0, 1}, {0, -1}};

    std::vector<SailPoint*> near;
    for (const auto& [dx, dy] : steps) {
        const int x = point.m_x + dx;
        const int y = point.m_y + dy;
        if (x >= 0 && x < area.m_columns && y >= 0 && y < area.m_rows) near.push_back(area.getPoint(y, x));
    }
    return near;
}

std::vector<SailPoint*> AStarPath(const SeaArea& area, SailPoint* from, const SailPoint* to) {
    if (from == to) return {};
    Parents parents{{from, nullptr}};
    std::deque<Node> open{makeNode(from, 0, *to)};

    while (!open.empty()) {
        const Node best = takeBestNode(open);
        for (SailPoint* next : getNearPoints(area, *best.point)) {
            // emplace fails for a point already reached, so a point is queued at most once and
            // keeps its first parent.
            if (next->m_island || !parents.emplace(next, best.point).second) continue;
            if (next == to) return pathTo(next, parents);
            open.push_front(makeNode(next, best.g + kStepCost, *to));
        }
    }
    return {};
}

SAILPOSSTATE routePointState(int index, int steps) {
    return index <= steps ? SAILPOS_REACHABLE : SAILPOS_UNREACHABLE;
}

bool linkRoute(SeaArea& area, const SailPoint* target, int steps) {
    std::vector<SailPoint*>& route = area.m_path;
    bool metRoute = false;
    for (SailPoint* point : AStarPath(area, route.back(), target)) {
        metRoute = metRoute || std::ranges::find(route, point) != route.end();
        // The size before the push is the index that the point is about to take: behind the ship
        // alone it is 1.
        point->m_state = routePointState(std::ssize(route), steps);
        route.push_back(point);
    }
    return !metRoute;
}
