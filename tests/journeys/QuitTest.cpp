// Quitting on every screen of the game and starting it again: the game comes back to the harbour with the
// role as it was, its progress and the player's settings.
#include "Classes/SimpleSound.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/SoundSwitches.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "tests/journeys/ScreenJourney.h"

namespace {

/// What a player would miss after starting again.
struct Standing {
    Json::Value counters;
    std::string mission;
    int guideStep = 0;
    std::size_t crew = 0;
    std::size_t ships = 0;
};

Standing standing() {
    Player& player = thePlayer();
    Standing standing;
    for (const char* key : {"name", "level", "exp", "coin", "money", "prestige"}) {
        standing.counters[key] = player.m_json[key];
    }
    standing.counters["vip"] = player.vipLevel();
    standing.mission = player.m_missionZone->getCurrentMissionID();
    standing.guideStep = player.m_taskList->getClientSetNewbieStep();
    standing.crew = player.currentTeam().teammates().size();
    standing.ships = player.currentDock().m_ships.size();
    return standing;
}

using QuitJourney = ScreenJourney;

TEST_P(QuitJourney, StartingAgainKeepsTheRoleItsProgressAndTheSettings) {
    arrive(As::Veteran);
    switchMusic(false);
    switchEffects(false);
    openScreen();
    const Standing before = standing();

    quit();
    arrive(As::Veteran);
    const Standing after = standing();
    EXPECT_EQ(after.counters, before.counters);
    EXPECT_EQ(after.mission, before.mission);
    EXPECT_EQ(after.guideStep, before.guideStep);
    EXPECT_EQ(after.crew, before.crew);
    EXPECT_EQ(after.ships, before.ships);

    // Read from the profile anew, as the next process would.
    const engine::KeyValueStore settings(engine::files::profileFolder() + "/settings.txt");
    EXPECT_FALSE(settings.getBool("sound", true));
    EXPECT_FALSE(settings.getBool("effect", true));
    EXPECT_FALSE(SimpleSound::instance()->isBackgroundMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(, QuitJourney, testing::ValuesIn(screenOpenings()), openingName);

}  // namespace
