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
    // Long idle, the flood, Anne and a name that the line has not met count as having waited alike, and take
    // their turns as they come; the flood's second entry waits behind them.
    line.push("anne", "a1", kStart);
    line.push("flood", "f1", kStart);
    EXPECT_EQ(drain(line, kStart), (std::vector<std::string>{"a1", "f1"}));

    const auto later = kStart + 10s;
    line.push("flood", "f2", later);
    line.push("new", "n1", later + 1ms);
    line.push("anne", "a2", later + 2ms);
    line.push("flood", "f3", later + 3ms);
    EXPECT_EQ(drain(line, later + 4ms), (std::vector<std::string>{"f2", "n1", "a2", "f3"}));

    // Served a moment ago, Anne waits behind clients that have waited longer.
    const auto next = later + 1s;
    line.push("jack", "j1", next);
    line.push("anne", "a3", next);
    EXPECT_EQ(drain(line, next), (std::vector<std::string>{"j1", "a3"}));
}

TEST(FairLineTest, TheClientWithTheMostWaitingGivesUpItsLast) {
    Line line;
    line.push("anne", "a1", kStart);
    line.push("flood", "f1", kStart);
    line.push("flood", "f2", kStart);
    line.push("jack", "j1", kStart);
    EXPECT_EQ(line.takeBack(), "f2");
    // Alike in what waits, the client served most lately gives up its entry.
    EXPECT_EQ(line.pop(kStart + 1s), "a1");
    line.push("anne", "a2", kStart + 1s);
    EXPECT_EQ(line.takeBack(), "a2");
    EXPECT_EQ(line.size(), 2u);
    EXPECT_EQ(drain(line, kStart + 2s), (std::vector<std::string>{"f1", "j1"}));
    EXPECT_EQ(line.takeBack(), std::nullopt);
}

TEST(FairLineTest, ClientsLongIdleAreForgottenButKeepTheirTurns) {
    Line line;
    auto now = kStart;
    for (int k = 0; k < 2000; ++k) {
        line.push("guess" + std::to_string(k), "g", now += 10ms);
        EXPECT_EQ(line.pop(now), "g");
    }
    line.push("anne", "a1", now);
    line.push("guess1999", "g", now);
    line.push("guess0", "g0", now);
    EXPECT_EQ(drain(line, now), (std::vector<std::string>{"a1", "g0", "g"}));
}

}  // namespace
}  // namespace server
