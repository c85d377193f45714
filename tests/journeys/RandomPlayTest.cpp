#include "tests/journeys/Journey.h"
#include "tools/drive/Monkey.h"

namespace {

class RandomPlayJourney : public Journey, public testing::WithParamInterface<bool> {};

TEST_P(RandomPlayJourney, FindsNoProblem) {
    login(As::Veteran);
    // After an unreadable reply the game plays on, and offers a task's reward that the server has paid.
    if (GetParam()) tolerateProblem("refused 'completeTask'");
    const drive::MonkeyOptions options{.steps = 400, .faults = GetParam()};
    EXPECT_NO_THROW(drive::playAtRandom(*this, options));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayJourney, testing::Bool());

}  // namespace
