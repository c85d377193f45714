// What the client takes for granted about the tables, checked on the baked files.
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using ContentTest = RulesTest;

/// Calls `visit` with every string that stands, at any depth, under a member whose name begins with `prefix`.
void forEachString(const Json::Value& value, const std::string& prefix,
                   const std::function<void(const std::string&)>& visit) {
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member->isString() && member.name().starts_with(prefix)) visit(member->asString());
        forEachString(*member, prefix, visit);
    }
}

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
    for (const Json::Value& path : tables().table("gather"))
        sheets += engine::files::read(path.asString()).value();

    for (const char* table :
         {"item_config", "quality", "player", "adventurer_head", "monster", "sail_monster", "buff",
          "ship_type", "ship_avatar", "ship_cabin", "treasure", "task", "activities"}) {
        forEachString(tables().table(table), "", [&](const std::string& text) {
            if (!text.ends_with(".png") || engine::files::exists(text)) return;
            EXPECT_NE(sheets.find("<key>" + text + "</key>"), std::string::npos)
                << table << " names " << text;
        });
    }
}

TEST_F(ContentTest, MissionsSortInPlayOrderAndTheirNumbersGiveTheirStage) {
    const Json::Value& stages = tables().table("mission");
    ASSERT_EQ(stages.size(), tables().table("mission_worlds")[0]["checkpoints"].size() + 1);
    std::string previous;
    for (Json::ArrayIndex stage = 0; stage < stages.size(); ++stage) {
        const bool isElite = stage + 1 == stages.size();
        for (const Json::Value& mission : stages[stage]["missions"]) {
            const std::string id = mission["resID"].asString();
            SCOPED_TRACE(id);
            EXPECT_LT(std::exchange(previous, id), id);
            EXPECT_EQ(id.find("jy") != std::string::npos, isElite);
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

TEST_F(ContentTest, ExactlyTheUsablePropsCarryACodeInTheirId) {
    for (const Json::Value& item : tables().table("item_config")) {
        const std::string id = item["resID"].asString();
        int codes = 0;
        for (const char* code : {"YQH", "BJ", "freevip", "tryvip", "ZQ", "TJ"}) {
            codes += id.find(code) != std::string::npos;
        }
        EXPECT_EQ(codes, item["type"] == 16 && item["kitbagUse"] == 1 ? 1 : 0) << id;
    }
}

TEST_F(ContentTest, TablesThatAreWalkedInKeyOrderAscend) {
    for (const auto& [table, column] :
         {std::pair{"formation_level", "num"}, {"friend_level", "min"}, {"ocean_picture", "level"}}) {
        int previous = -1;
        for (const Json::Value& row : tables().table(table)) {
            EXPECT_LT(std::exchange(previous, row[column].asInt()), row[column].asInt()) << table;
        }
    }
}

}  // namespace
}  // namespace server
