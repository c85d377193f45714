// What the client takes for granted about the tables, checked on the baked files.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/io/Files.h"
#include "protocol/SailCodes.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using ContentTest = RulesTest;

/// Calls `visit` with every string that stands, at any depth, under a member whose name begins with `prefix`.
void forEachString(const Json::Value& value, const std::string& prefix,
                   const std::function<void(const std::string&)>& visit) {
    // Json gives an element of a list an empty member name, so a string standing directly in a
    // list is visited only under an empty prefix, while a named member of an object inside a list
    // is found at any depth. A scalar has nothing to iterate, which ends the recursion.
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member->isString() && member.name().starts_with(prefix)) visit(member->asString());
        forEachString(*member, prefix, visit);
    }
}

// A row reads: in `table`, whatever stands under a member beginning with one of `members` is an id
// of `target`. The names are prefixes, so "skillID" would also take in a member "skillID2". An
// empty text counts as no reference and passes.
TEST_F(ContentTest, EveryIdNamesARecord) {
    const struct {
        const char* table;
        std::vector<const char*> members;
        const char* target;
    } references[] = {
        {"item_config", {"materialID", "equipID", "reelID"}, "item_config"},
        {"item_config", {"skillID"}, "skill"},
        {"item_config", {"advID"}, "player"},
        {"gifts", {"resID"}, "item_config"},
        {"key", {"keyID", "resID"}, "item_config"},
        {"key", {"noKeyText", "openText"}, "message_box"},
        {"shop_config", {"resID"}, "item_config"},
        {"player", {"soul"}, "item_config"},
        {"player", {"stunt"}, "battle"},
        {"monster", {"stunt"}, "battle"},
        {"battle", {"buff"}, "buff"},
        {"ship_type", {"defaultAvatar"}, "ship_avatar"},
        {"task", {"itemId"}, "item_config"},
        {"task", {"after"}, "task"},
        {"task", {"ocean"}, "ocean_picture"},
        {"treasure", {"areaId"}, "ocean_picture"},
        {"day_activity", {"rewardId"}, "item_config"},
        {"midAut", {"id"}, "gifts"},
    };
    for (const auto& [table, members, target] : references) {
        for (const char* member : members) {
            forEachString(tables().table(table), member, [&](const std::string& id) {
                EXPECT_TRUE(id.empty() || tables().table(target).isMember(id)) << table << " names " << id;
            });
        }
    }
}

TEST_F(ContentTest, EveryPictureOfAThingOrCreatureIsLoadedAtStartUp) {
    std::string sheets;
    // The texts of all the sheets are joined into one, so that a picture may be found in whichever
    // sheet holds it.
    for (const Json::Value& path : tables().table("gather"))
        sheets += engine::files::read(path.asString()).value();

    for (const char* table :
         {"item_config", "quality", "player", "adventurer_head", "monster", "sail_monster", "buff",
          "ship_type", "ship_avatar", "ship_cabin", "treasure", "task", "activities", "ocean_picture"}) {
        forEachString(tables().table(table), "", [&](const std::string& text) {
            // Passed over are texts that are no picture and pictures that exist as files of their
            // own; what remains has to be a frame of a sheet.
            if (!text.ends_with(".png") || engine::files::exists(text)) return;
            // The tags belong to the search, so the whole name has to match: without them
            // "boar.png" would be found in a sheet that has just "big_boar.png".
            EXPECT_NE(sheets.find("<key>" + text + "</key>"), std::string::npos)
                << table << " names " << text;
        });
    }
}

TEST_F(ContentTest, MissionsSortInPlayOrderAndTheirNumbersGiveTheirStage) {
    const Json::Value& stages = tables().table("mission");
    // There is one stage more than the first world has checkpoints; the last one holds the elite
    // missions and is told apart by its position alone.
    ASSERT_EQ(stages.size(), tables().table("mission_worlds")[0]["checkpoints"].size() + 1);
    std::string previous;
    for (Json::ArrayIndex stage = 0; stage < stages.size(); ++stage) {
        const bool isElite = stage + 1 == stages.size();
        for (const Json::Value& mission : stages[stage]["missions"]) {
            const std::string id = mission["resID"].asString();
            SCOPED_TRACE(id);
            // The exchange hands back the id before this one while storing the new one. `previous`
            // lives outside both loops, so the order holds across stages too, and the strict
            // comparison refuses a repeated id. Ids compare as text, hence "stage02" and not
            // "stage2" before "stage10".
            EXPECT_LT(std::exchange(previous, id), id);
            EXPECT_EQ(id.find("jy") != std::string::npos, isElite);
            // Three numbers make a stage: "stage04_1" gives "04", and (4 - 1) / 3 = 1, the second
            // stage counted from 0. For an elite mission the left side is already true, so its id
            // is not parsed as a number.
            EXPECT_TRUE(isElite || (std::stoul(id.substr(5, 2)) - 1) / 3 == stage);
            EXPECT_THAT(mission["enemys"].size(), testing::AnyOf(1u, 2u, 3u));
            for (const auto& [list, table] : {std::pair{"enemys", "monster"}, {"drops", "item_config"}}) {
                forEachString(mission[list], "resID", [&](const std::string& named) {
                    EXPECT_TRUE(tables().table(table).isMember(named)) << named;
                });
            }
        }
    }
}

TEST_F(ContentTest, AMaterialTakenFromACreatureDropsOnlyWhereThatCreatureFights) {
    const struct {
        const char* material;
        const char* creature;  ///< A monster of the missions, or "" for one of the sea.
    } sources[] = {
        {"cl_hide", "monster_boar"},
        {"cl_silk", "monster_spider"},
        {"cl_scale", "monster_drake"},
        {"cl_plume", "monster_owl"},
        {"cl_ink", ""},
    };
    for (const auto& [material, creature] : sources) {
        SCOPED_TRACE(material);
        // The id of the mission that the item's own record names as its source, compared with
        // `resID` below.
        const std::string where = tables().record("item_config", material)["dropID"].asString();
        bool dropped = false;
        for (const Json::Value& stage : tables().table("mission")) {
            for (const Json::Value& mission : stage["missions"]) {
                bool drops = false, fights = false;
                forEachString(mission["drops"], "resID",
                              [&](const std::string& id) { drops |= id == material; });
                forEachString(mission["enemys"], "resID",
                              [&](const std::string& id) { fights |= id == creature; });
                // Both checks are implications: a mission that drops the material must have the
                // creature, and so must the mission that the item names. For "cl_ink" the creature
                // is "", which no named enemy matches, so a mission dropping it would fail here.
                EXPECT_TRUE(!drops || fights) << mission["name"].asString();
                EXPECT_TRUE(mission["resID"] != where || fights) << "the bag says it comes from " << where;
                dropped |= drops;
            }
        }
        // A material with a creature must drop in some mission, and one of the sea in none;
        // `*creature` is 0 just for the empty text.
        EXPECT_EQ(dropped, *creature != 0);
        for (const Json::Value& ocean : tables().table("ocean_picture")) {
            bool yields = false;
            forEachString(ocean, "", [&](const std::string& id) { yields |= id == material; });
            EXPECT_TRUE(!yields || *creature == 0) << "a voyage yields it";
        }
    }
}

TEST_F(ContentTest, AMaterialThatSaysWhereItIsFoundNamesEverySeaThatYieldsIt) {
    int named = 0;
    for (const Json::Value& ocean : tables().table("ocean_picture")) {
        SCOPED_TRACE(ocean["name"].asString());
        for (const Json::Value& good : ocean["goods"]) {
            const std::string des = tables().record("item_config", good.asString())["des"].asString();
            if (!des.starts_with("Found ")) continue;
            std::string words = des;
            // A description may break its line in the middle of an ocean's name; with spaces for
            // the breaks the name is found whole.
            std::replace(words.begin(), words.end(), '\n', ' ');
            EXPECT_THAT(words, ::testing::HasSubstr(ocean["name"].asString())) << good;
            ++named;
        }
    }
    // Without this the test would pass while checking nothing, if no description began with "Found
    // " any more.
    EXPECT_GT(named, 0);
}

TEST_F(ContentTest, AVoyageAfterAPlannedDefeatMeetsTheShipThatWonIt) {
    const Json::Value& tasks = tables().table("task");
    int rematches = 0;
    for (const Json::Value& lesson : tables().table("sail_lesson")) {
        for (const Json::Value& task : tasks) {
            // A missing member reads as null and two nulls are equal, so a lesson without `needs`
            // would pair with any task without a flag; the empty text of a null sorts it out
            // first.
            if (lesson["needs"].asString().empty() || task["flag"] != lesson["needs"] ||
                task["lostTo"].asString().empty())
                continue;
            ++rematches;
            for (const Json::Value& foe : lesson["foes"]) {
                const Json::Value& kin = tables().record("sail_monster", foe.asString())["kin"];
                // A foe may be a variant of another ship: its `kin` then names the ship that it
                // stands for, and without one the foe's own id is compared.
                EXPECT_EQ(kin.isString() ? kin : foe, task["lostTo"]) << foe;
                EXPECT_EQ(tasks[lesson["task"].asString()]["targetId"], task["lostTo"])
                    << "the lesson's task";
            }
        }
    }
    EXPECT_GT(rematches, 0);
}

TEST_F(ContentTest, AWreckOnALessonsChartIsGuardedByRaidersOfItsOceansLevel) {
    int wrecks = 0;
    for (const Json::Value& lesson : tables().table("sail_lesson")) {
        const Json::Value& ocean = tables().record("ocean_picture", lesson["ocean"].asString());
        const int raidersLevel = tables().record("sail_monster", ocean["raider"].asString())["level"].asInt();
        for (const std::string& point : lesson["events"].getMemberNames()) {
            if (lesson["events"][point] != SAIL_EVENT_TREASURE_FIGHT) continue;
            ++wrecks;
            // `events` and `foes` share their keys, the points of the chart, so the guard of a
            // wreck is the foe at the same point.
            const std::string guard = lesson["foes"][point].asString();
            EXPECT_EQ(tables().record("sail_monster", guard)["level"], raidersLevel)
                << guard << " at " << point;
        }
    }
    EXPECT_GT(wrecks, 0);
}

TEST_F(ContentTest, TheFacesThatFlickPastUnderThePubsMensNamesAreMen) {
    std::set<std::string> women;
    for (const Json::Value& kind : tables().table("player")) {
        // Collected by picture and not by id, since a head is compared by the picture that it
        // shows.
        if (kind["female"].asBool()) women.insert(kind["bodyImg"].asString());
    }
    ASSERT_FALSE(women.empty());
    for (const Json::Value& head : tables().table("adventurer_head")) {
        EXPECT_FALSE(women.contains(head["img"].asString())) << head["img"];
    }
}

TEST_F(ContentTest, ExactlyTheUsablePropsCarryACodeInTheirId) {
    for (const Json::Value& item : tables().table("item_config")) {
        const std::string id = item["resID"].asString();
        int codes = 0;
        for (const char* code : {"YQH", "BJ", "freevip", "tryvip", "ZQ", "TJ"}) {
            // The comparison counts as 0 or 1, so an id with two of the codes gives 2 and fails
            // even for a usable prop.
            codes += id.find(code) != std::string::npos;
        }
        // The condition takes in both comparisons before the `?`: an item of type 16 with
        // `kitbagUse` 1 needs exactly one code, and anything else needs none.
        EXPECT_EQ(codes, item["type"] == 16 && item["kitbagUse"] == 1 ? 1 : 0) << id;
    }
}

TEST_F(ContentTest, TablesThatAreWalkedInKeyOrderAscend) {
    for (const auto& [table, column] :
         {std::pair{"formation_level", "num"}, {"friend_level", "min"}, {"ocean_picture", "level"}}) {
        // Starts anew for each table, and below 0 so that a first row of 0 passes. Two equal rows
        // fail, as the comparison is strict.
        int previous = -1;
        for (const Json::Value& row : tables().table(table)) {
            EXPECT_LT(std::exchange(previous, row[column].asInt()), row[column].asInt()) << table;
        }
    }
}

}  // namespace
}  // namespace server
