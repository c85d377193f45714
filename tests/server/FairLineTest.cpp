// The order in which the workers take the requests of several clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/FairLine.h"

namespace server {
namespace {

using Line = FairLine<std::string>;
using namespace std::chrono_literals;

const Line::Clock::time_point kStart{1h};

std::vector<std::string> drain(Line& line, Line::Clock::time_point now) {
    std::vector<std::string> served;
    while (auto entry = line.pop(now += 1ms)) served.push_back(*entry);
    return served;
}

TEST(FairLineTest, ClientsTakeTurnsWhateverTheyHaveSent) {
    Line line;
    for (const char* entry : {"f1", "f2", "f3", "f4"}) line.push("flood", entry, kStart);
    line.push("anne", "a1", kStart + 1ms);
    line.push("anne", "a2", kStart + 2ms);
    line.push("jack", "j1", kStart + 3ms);
    EXPECT_EQ(line.size(), 7u);
    EXPECT_EQ(drain(line, kStart + 4ms),
              (std::vector<std::string>{"f1", "a1", "j1", "f2", "a2", "f3", "f4"}));
    EXPECT_EQ(line.size(), 0u);
    EXPECT_EQ(line.pop(kStart + 1s), std::nullopt);
}

TEST(FairLineTest, AClientWhoHasWaitedLongerComesFirst) {
    Line line;
    line.push("anne", "a1", kStart);
    line.push("flood", "f1", kStart);
    line.push("jack", "j0", kStart);
    EXPECT_EQ(drain(line, kStart), (std::vector<std::string>{"a1", "f1", "j0"}));

    // Long idle, the flood and Anne count as having waited alike and take their turns as they come; a name
    // that the line has not met counts as served just now, and the flood's second entry waits behind them.
    const auto later = kStart + 5s;
    line.push("flood", "f2", later);
    line.push("new", "n1", later + 1ms);
    line.push("anne", "a2", later + 2ms);
    line.push("flood", "f3", later + 3ms);
    EXPECT_EQ(drain(line, later + 4ms), (std::vector<std::string>{"f2", "a2", "n1", "f3"}));

    // Served a moment ago, Anne waits behind clients that have waited longer, but ahead of new names.
    const auto next = later + 1s;
    line.push("new2", "m1", next - 1ms);
    line.push("jack", "j1", next);
    line.push("anne", "a3", next);
    line.push("new3", "m2", next + 1ms);
    EXPECT_EQ(drain(line, next + 1ms), (std::vector<std::string>{"j1", "a3", "m1", "m2"}));
}

TEST(FairLineTest, TheClientWithTheMostWaitingGivesUpItsLast) {
    Line line;
    line.push("anne", "a1", kStart);
    line.push("flood", "f1", kStart);
    line.push("flood", "f2", kStart);
    line.push("jack", "j1", kStart);
    EXPECT_EQ(line.takeBack(), "f2");
    // Alike in what waits, the one whose turn comes last gives up its entry.
    EXPECT_EQ(line.takeBack(), "j1");
    EXPECT_EQ(drain(line, kStart + 1s), (std::vector<std::string>{"a1", "f1"}));
    EXPECT_EQ(line.takeBack(), std::nullopt);

    // A name that the line has not met gives up its entry first, then a client served after Anne; Anne keeps
    // hers.
    line.push("new", "n1", kStart + 2s);
    line.push("anne", "a2", kStart + 2s);
    line.push("flood", "f3", kStart + 2s);
    EXPECT_EQ(line.takeBack(), "n1");
    EXPECT_EQ(line.takeBack(), "f3");
    EXPECT_EQ(line.size(), 1u);
    EXPECT_EQ(line.pop(kStart + 3s), "a2");
}

TEST(FairLineTest, ClientsLongIdleAreForgotten) {
    Line line;
    auto now = kStart;
    line.push("anne", "a1", now);
    EXPECT_EQ(line.pop(now), "a1");
    for (int k = 0; k < 2000; ++k) {
        line.push("guess" + std::to_string(k), "g", now += 10ms);
        EXPECT_EQ(line.pop(now), "g");
    }
    // Anne, idle for longer than the line remembers, and a guess forgotten alike count as new names; the
    // guess served last is still known.
    const auto later = now + 1s;
    line.push("anne", "a2", later);
    line.push("guess0", "g0", later);
    line.push("guess1999", "g", later);
    EXPECT_EQ(drain(line, later), (std::vector<std::string>{"g", "a2", "g0"}));
}

}  // namespace
}  // namespace server
