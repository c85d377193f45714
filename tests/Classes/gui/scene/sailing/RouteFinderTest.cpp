#include "Classes/gui/scene/sailing/RouteFinder.h"

#include <gtest/gtest.h>

#include "Classes/entity/Dock/SeaArea.h"

namespace {

/// The islands of the first ocean.
const std::vector<std::string> kIslands{"102", "304", "207", "409", "006"};

std::string idsOf(const std::vector<SailPoint*>& points) {
    std::string ids;
    for (const SailPoint* point : points) ids += (ids.empty() ? "" : " ") + point->m_id;
    return ids;
}

/// Ten columns and five rows, with the ship on "401".
class Chart : public SeaArea {
public:
    explicit Chart(const std::vector<std::string>& islands = {}) : SeaArea(5, 10) {
        for (const std::string& id : islands) getPoint(id)->m_island = true;
    }

    std::string near(const std::string& id) const { return idsOf(getNearPoints(*this, *getPoint(id))); }
    std::string path(const std::string& from, const std::string& to) const {
        return idsOf(AStarPath(*this, getPoint(from), getPoint(to)));
    }
    /// "g" for each green point of the route after the ship's, "r" for each red one.
    std::string colours() const {
        std::string text;
        for (std::size_t i = 1; i < m_path.size(); ++i)
            text += m_path[i]->m_state == SAILPOS_REACHABLE ? "g" : "r";
        return text;
    }
};

TEST(RouteFinder, NeighboursComeSideWaysThenSlantingThenUpAndDown) {
    const Chart chart;
    const std::pair<const char*, const char*> cases[] = {
        {"305", "304 306 404 406 405 205"},  // a raised column's slanting neighbours are a row up
        {"204", "203 205 103 105 304 104"},  // the others' a row down
        {"001", "002 102 101"},
        {"401", "402 301"},
        {"010", "009 110"},
        {"410", "409 309 310"},
    };
    for (const auto& [point, near] : cases) EXPECT_EQ(chart.near(point), near) << point;
}

TEST(RouteFinder, TheFirstWayFoundGoesRoundTheIslands) {
    const struct {
        const char* from;
        const char* to;
        std::vector<std::string> islands;
        const char* path;
    } cases[] = {
        {"401", "401", kIslands, ""},
        {"101", "103", kIslands, "202 103"},
        {"401", "102", kIslands, ""},  // an island is never entered
        {"401", "001", {"002", "102", "101"}, ""},
        {"401", "010", kIslands, "402 303 203 204 105 106 007 008 009 010"},
        // One more than the shortest way, "103 203 303 404": the search stops at the first.
        {"003", "404", kIslands, "104 204 205 305 404"},
        // "001" and "102" promise as much; the one tried last is taken.
        {"002", "101", {}, "102 101"},
    };
    for (const auto& [from, to, islands, path] : cases) {
        EXPECT_EQ(Chart(islands).path(from, to), path) << from << " to " << to;
    }
}

TEST(RouteFinder, ARouteIsGreenAsFarAsTheSuppliesLastAndMeetingItselfIsReported) {
    const struct {
        std::vector<const char*> targets;
        int steps;
        const char* route;
        const char* colours;
        bool lastLinked;
    } cases[] = {
        {{"406"}, 3, "401 402 403 404 405 406", "gggrr", true},
        {{"403", "405"}, 3, "401 402 403 404 405", "gggr", true},
        {{"403"}, 0, "401 402 403", "rr", true},
        {{"403", "403"}, 2, "401 402 403", "gg", true},
        // What meets the route is added all the same; the screen then drops the whole route.
        {{"403", "402"}, 5, "401 402 403 402", "ggg", false},
        {{"403", "401"}, 5, "401 402 403 402 401", "gggg", false},
        {{"403", "401", "201"}, 5, "401 402 403 402 401 301 201", "gggggr", true},
    };
    for (const auto& [targets, steps, route, colours, lastLinked] : cases) {
        Chart chart(kIslands);
        bool linked = false;
        for (const char* target : targets) linked = linkRoute(chart, chart.getPoint(target), steps);
        EXPECT_EQ(idsOf(chart.m_path), route) << targets.back();
        EXPECT_EQ(chart.colours(), colours) << route;
        EXPECT_EQ(linked, lastLinked) << route;
    }
}

}  // namespace
