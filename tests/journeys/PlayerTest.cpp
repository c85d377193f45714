/*
 * Logs a player out and in twice, checking that the old player is destroyed and event
 * registrations do not pile up.
 */
#include "Classes/entity/Player.h"

#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tests/journeys/Journey.h"

namespace {

using PlayerJourney = Journey;

TEST_F(PlayerJourney, LoggingOutAndInAgainLeavesNothingBehind) {
    const auto logOutAndIn = [this] {
        // Holds no ownership, or the null check below could never pass.
        const engine::Watch<Player> old = currentPlayer();
        gui::Desktop::instance()->removeSceneForms(false);
        EntityMgr::instance()->clearPlayer();
        Keltra::instance()->changeStatus(GBS_LOGO);
        EXPECT_EQ(old.get(), nullptr);
        login(As::Veteran);
        return GBEvent::instance()->registrationCount();
    };
    login(As::Veteran);
    // The baseline follows a full round, so both counts come from the same steps; one registration
    // left behind per round would raise the second by one.
    const size_t registrations = logOutAndIn();
    EXPECT_EQ(logOutAndIn(), registrations);
}

}  // namespace
