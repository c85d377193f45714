// A saved game with a damaged record in it, though the file itself is sound: the player whose own record it
// is learns which file holds it, and a seeded captain's keeps nobody out.
#include <filesystem>

#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Player.h"
#include "engine/io/Files.h"
#include "server/Database.h"
#include "server/Realm.h"
#include "server/Secrets.h"
#include "tests/journeys/Journey.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class SavedGameJourney : public Journey {
protected:
    /// With a profile, so that the server's database is a file.
    SavedGameJourney()
        : Journey({.profile = testing::TempDir() + "keltra-saved-" + server::secrets::randomId()}) {}

    void TearDown() override {
        Journey::TearDown();
        std::filesystem::remove_all(engine::files::profileFolder());
    }

    static std::string savedGame() { return engine::files::writablePath() + "server.db"; }

    /// Cuts a role's record short behind the server's back, as a failing disk might.
    static void damageRecordOf(const std::string& name) {
        server::Database file(savedGame());
        file.execute(
            "UPDATE roles SET state = substr(state, 1, length(state) / 2) WHERE realm = ? AND name = ?",
            std::int64_t{server::REALM_READY}, name);
    }

    static std::vector<std::string> friendNames() {
        std::vector<std::string> names;
        for (const auto& each : thePlayer().m_friendList->m_friends) names.push_back(each->queryStr("name"));
        return names;
    }
};

TEST_F(SavedGameJourney, APlayerWhoseRecordIsDamagedIsToldWhichFileHoldsIt) {
    login(As::Veteran);
    const std::string name = roleState()["name"].asString();
    quit();
    damageRecordOf(name);

    expectProblem("cannot be read");
    beginLogin(As::Veteran);
    const gui::GBEventMessageBoxArg box = expectMessage("internet05");
    EXPECT_THAT(box.text, HasSubstr(savedGame()));
    wait(1);
    shot("damaged-record");
    box.handler(MBCLICK_YES);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_LOGO);
}

TEST_F(SavedGameJourney, ACaptainWhoseRecordIsDamagedIsLeftOutAndThePlayerPlaysOn) {
    // The friend bar brings the friend lists.
    login(As::Veteran);
    tap(picture("main_hudong.png"));
    wait(2);
    ASSERT_THAT(friendNames(), Contains("Anouk"));
    const std::size_t friends = friendNames().size();
    quit();
    damageRecordOf("Anouk");

    login(As::Veteran);
    tap(picture("main_hudong.png"));
    wait(2);
    EXPECT_THAT(friendNames(), Not(Contains("Anouk")));
    EXPECT_EQ(friendNames().size(), friends - 1);
    shot("captain-left-out");
}

}  // namespace
