/*
 * Checks how teammates, their equipment, the formation and the ships act on one another, and which
 * arrangements are refused. The tests change a teammate or ship inside a command and compare the
 * result with figures taken beforehand, so those figures must be read before the change. Objects
 * fetched earlier in a command are used again after a change made through another object, and they
 * have to show the new state. The last test pushes stored levels far past the tables and follows
 * the numbers from attributes through to a whole land fight.
 */
#include <limits>

#include "server/battle/LandBattle.h"
#include "server/battle/LineUp.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using namespace protocol;
using CrewAndFleetTest = RulesTest;

TEST_F(CrewAndFleetTest, EquipmentAndRankRaiseAttributesByWhatTheScreensPromise) {
    playReadyRole();
    apply([](Command& command) {
        Teammate hero = *Crew(command).findKind("hero_sword_1");
        // Taken before any change: it holds both the present values and the promised next ones,
        // such as str and nStr, that the checks below compare with.
        const Json::Value before = hero.toJson();
        const int fightValue = Captain(command).fightValue();

        Item weapon = *hero.equipment(ItemType::Weapon);
        weapon.upLevel += 1;
        hero.wear(weapon);
        // The hero's strength must rise by exactly the difference between the weapon's present and
        // promised strength, so nothing else may change along with it.
        EXPECT_EQ(hero.attributes().str - before["str"].asInt(),
                  before["weapon"]["nStr"].asInt() - before["weapon"]["str"].asInt());
        EXPECT_GT(Captain(command).fightValue(), fightValue);

        hero.rankUps += 1;
        // The promised hit points were read before the weapon was improved, so this also holds the
        // weapon's level to having no effect on them.
        EXPECT_EQ(before["hpN"], hero.attributes().hp);
        // At the most rank-ups the quality is one above the one at the start, with one star.
        hero.rankUps = Teammate::kMostRankUps;
        EXPECT_EQ(hero.quality(), before["quality"].asInt() + 1);
        EXPECT_EQ(hero.stars(), 1);
    });
}

TEST_F(CrewAndFleetTest, NeitherTeammatesNorShipsOutgrowThePlayer) {
    playReadyRole();
    apply([](Command& command) {
        // Far more experience than needed: the level stops at the role's own and the experience
        // one point short of full. The ship below stops at half the role's level, rounded down.
        const Json::Value teammate = Crew(command).all().front().gainExp(1'000'000);
        EXPECT_EQ(teammate["level"], kReadyRoleLevel);
        EXPECT_EQ(teammate["exp"], teammate["maxExp"].asInt() - 1);
        EXPECT_LT(teammate["lastLevel"].asInt(), kReadyRoleLevel);
        EXPECT_EQ(Fleet(command).inUse()->gainExp(1'000'000)["level"], kReadyRoleLevel / 2);
    });
}

TEST_F(CrewAndFleetTest, ADismissedTeammateLeavesFormationAndCabin) {
    playReadyRole();
    apply([](Command& command) {
        const Ship ship = *Fleet(command).inUse();
        const Teammate helmsman = ship.sailor(HELMSMAN).value();
        const std::string id = helmsman.id();
        // Works out the attack without the helmsman while he is still posted, by taking his
        // sailing skill off the ship's strength. After the dismissal his skill can no longer be
        // subtracted this way.
        const int attackWithout = ship.attributes().str - helmsman.sailingSkillValue();
        ASSERT_TRUE(contains(Formation(command).toJson(), id));

        Crew(command).dismiss(id);
        EXPECT_FALSE(contains(Formation(command).toJson(), id));
        // The ship was fetched before the dismissal and is not fetched again, so it has to look
        // its sailors up when asked.
        EXPECT_FALSE(ship.sailor(HELMSMAN));
        EXPECT_EQ(ship.attributes().str, attackWithout);
    });
}

TEST_F(CrewAndFleetTest, ASailorServesOnOneShipAndALateRecruitWaitsOnTheBench) {
    playReadyRole();
    apply([](Command& command) {
        std::vector<Ship> ships = Fleet(command).all();
        // Posting a sailor to the second ship must take him off the first, which the object
        // fetched earlier has to show at once.
        ships.at(1).post(ships.at(0).sailor(OFFICER).value());
        EXPECT_FALSE(ships[0].sailor(OFFICER));
        EXPECT_TRUE(ships[1].sailor(OFFICER));

        Crew crew(command);
        while (!crew.isTeamFull()) EXPECT_TRUE(crew.recruit(Teammate::roll(command, "adv_gun_1")).inTeam);
        // A full team does not refuse a recruit; the teammate joins the crew but not the team.
        EXPECT_FALSE(crew.recruit(Teammate::roll(command, "adv_gun_1")).inTeam);
    });
}

TEST_F(CrewAndFleetTest, WhatTheScreensForbidIsRefused) {
    playBeginner();
    // These ids outlive the command that fills them. They have to be filled before the table of
    // cases is built, because seats copies them at that moment.
    std::string a, b, c;
    apply([&](Command& command) {
        Crew crew(command);
        a = crew.all().at(0).id();
        b = crew.all().at(1).id();
        c = crew.recruit(Teammate::roll(command, "adv_rogue_1")).id();
    });
    using Rule = std::function<void(Command&)>;
    // Builds a full list of seats, empty except for those named, so that a case states only who
    // sits where.
    const auto seats = [](std::map<int, std::string> taken) -> Rule {
        std::vector<std::string> ids(Formation::kSeats, Formation::kEmptySeat);
        for (const auto& [seat, id] : taken) ids[seat] = id;
        // The list is captured by value, since the rule runs long after seats has returned.
        return [ids](Command& command) { Formation(command).assign(ids); };
    };
    const auto wear = [&](const char* resId) -> Rule {
        return [&a, resId](Command& command) { Crew(command).get(a).wear(Item::create(command, resId)); };
    };
    const auto mount = [](int pos, const char* resId) -> Rule {
        return [=](Command& command) { Fleet(command).inUse()->mount(pos, Item::create(command, resId)); };
    };
    // The cases run in this order on one role, and an allowed one stays in effect for those after
    // it. Each refused case breaks one rule: seating three, for instance, fails although two are
    // accepted on seats 1 and 7.
    const std::tuple<const char*, Rule, bool> cases[] = {
        {"two on open seats", seats({{1, a}, {7, c}}), true},
        {"nobody seated", seats({}), false},
        {"a locked seat", seats({{0, a}}), false},
        {"one seated twice", seats({{1, a}, {4, a}}), false},
        {"one too many", seats({{1, a}, {4, b}, {7, c}}), false},
        {"a stranger", seats({{1, "7"}}), false},
        {"a fitting weapon", wear("jswq_01"), true},
        {"another occupation's weapon", wear("qswq_01"), false},
        {"a weapon of a higher level", wear("jswq_02"), false},
        {"wearing goods", wear("PYS"), false},
        {"a gun on the gun mount", mount(7, "shipeq_cannon_01"), true},
        {"a gun on the mast", mount(5, "shipeq_cannon_01"), false},
        {"a locked mount", mount(8, "shipeq_cannon_01"), false},
        {"a gun of a higher level", mount(7, "shipeq_cannon_04"), false},
        {"a mount that does not exist", mount(99, "shipeq_cannon_01"), false},
    };
    for (const auto& [what, rule, allowed] : cases)
        EXPECT_EQ(apply(rule)["ackMsgFlag"] == ACK_OK, allowed) << what;

    // The same gun on mount 8 was refused in the table above, so the entry in openCabins is the
    // one thing that makes it acceptable now.
    apply([](Command& command) { Ledger::lasting(command)["openCabins"].append(8); });
    EXPECT_EQ(apply(mount(8, "shipeq_cannon_01"))["ackMsgFlag"], ACK_OK)
        << "a mount that was opened for gold";
}

/// A level that the tables never reach, as a damaged record or document may hold it.
constexpr int kHugeLevel = 2'000'000'000;

TEST_F(CrewAndFleetTest, AttributesGrownByAHugeStoredLevelStopAtTheLargestNumberAndFightAsSuch) {
    playReadyRole();
    apply([this](Command& command) {
        constexpr int kLargest = std::numeric_limits<int>::max();
        Teammate hero = *Crew(command).findKind("hero_sword_1");
        // Growth by this level goes far beyond an int. The results must stop at the largest one,
        // since a wrapped number would turn negative and make the hero worthless in a fight.
        hero.level = kHugeLevel;
        Item weapon = *hero.equipment(ItemType::Weapon);
        weapon.upLevel = kHugeLevel;
        hero.reforge(weapon);
        EXPECT_EQ(hero.attributes().hp, kLargest);
        EXPECT_EQ(hero.attributes().str, kLargest) << "the weapon's strength adds to it as far as it goes";
        // Adding up attributes that already stand at the largest int could overflow again, so the
        // sums are checked as well.
        EXPECT_GT(hero.attributes().fightValue(), 0);
        EXPECT_GT(Captain(command).fightValue(), 0);

        // A monster grown by the same level meets the crew, so the largest numbers stand on both
        // sides of the damage formula.
        const LineUp lord = monsterLineUp(tables(), {"a_monster_01"}, kHugeLevel);
        EXPECT_EQ(lord.front().attributes.hp, kLargest);
        EXPECT_EQ(lord.front().attributes.str, kLargest);
        const LandOutcome outcome = fightOnLand(command, crewLineUp(command), lord);
        EXPECT_GT(outcome.damageDealt, 0);
        const Json::Value& fight = command.reply();
        EXPECT_EQ(fight["enemy"]["round_0"][0]["hpMax"], kLargest);
        for (const Json::Value& step : fight["round"]["round_0"]) {
            for (const Json::Value& hit : step["uList"]) {
                // Only hits that take hit points from a foe are checked; entries without hpLose
                // are passed over.
                if (hit["ID"].asString().starts_with("foe") && hit.isMember("hpLose"))
                    EXPECT_GT(hit["hpLose"].asInt(), 0) << hit;
            }
        }
    });
}

}  // namespace
}  // namespace server
