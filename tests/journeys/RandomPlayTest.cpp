#include "tests/journeys/Journey.h"
#include "tools/drive/Monkey.h"

namespace {

struct Run {
    As who;
    bool faults;
};

class RandomPlayJourney : public Journey, public testing::WithParamInterface<Run> {};

TEST_P(RandomPlayJourney, FindsNoProblem) {
    login(GetParam().who);
    const drive::MonkeyOptions options{.steps = 400, .faults = GetParam().faults};
    EXPECT_NO_THROW(drive::playAtRandom(*this, options));
}

// The ready role, by itself and on a faulty line, and a newcomer who creates a role on a faulty line.
INSTANTIATE_TEST_SUITE_P(, RandomPlayJourney,
                         testing::Values(Run{As::Veteran, false}, Run{As::Veteran, true},
                                         Run{As::Newcomer, true}));

}  // namespace
