// The requests that go out under another lock than the loading form.
#include "Classes/GBEvent.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/UIFactory.h"
#include "tests/Classes/entity/EntityTest.h"

namespace {

using LockTypeTest = EntityTest;

// A sender has to set its lock type before the request starts, because the type is read at that
// moment.
TEST_F(LockTypeTest, IsChosenBeforeTheRequestStarts) {
    Player& player = login();
    BattleInfo battle;
    ShipEquip sail(parsed("{'itemID': 'sail_0', 'equipPos': 5}"));
    const std::pair<std::function<void()>, int> requests[] = {
        {[&] { player.m_arena->fight("r7"); }, LOCKSCREEN_NONE},
        {[&] { player.m_taskList->setClientSetNewbieStep(3); }, LOCKSCREEN_NONE},
        {[&] { battle.getBattleInfo("stage01_1"); }, LOCKSCREEN_NONE},
        {[&] { player.m_missionZone->sweep("stage01_1", 2); }, LOCKSCREEN_TRANSPARENT},
        {[&] { sail.upgrade("s1"); }, LOCKSCREEN_TRANSPARENT},
        {[&] { player.synchData(); }, LOCKSCREEN_LOADING},
    };

    int chosen = -1;
    // Reading the type also puts the loading lock back, so no case inherits the choice of the one
    // before. The last request relies on this: it makes no choice of its own.
    listen(GBE_REQUEST_STARTED,
           [&] { chosen = std::exchange(UIFactory::instance()->m_lockType, LOCKSCREEN_LOADING); });
    for (const auto& [send, lockType] : requests) {
        send();
        // The text of the newest request tells which case failed.
        EXPECT_EQ(chosen, lockType) << pendingRequests().back();
    }
}

}  // namespace
