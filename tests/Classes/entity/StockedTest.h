// The entity fixture with a small item table, and short ways to write and read the bag.
#pragma once

#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tests/Classes/entity/EntityTest.h"

class StockedTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        setTable("item_config", R"({
            'sword': {'type': 1, 'name': 'Sword', 'coin': 50, 'money': 9999, 'sellPrice': 20, 'strlevel': 3},
            'hat': {'type': 2, 'name': 'Hat', 'money': 40, 'strlevel': -1},
            'rum': {'type': 5, 'name': 'Rum', 'sellPrice': 400},
            'key': {'type': 16, 'name': 'Key'},
            'scroll': {'type': 7, 'name': 'Scroll', 'quality': 3},
            'plan': {'type': 8, 'name': 'Plan', 'materialID1': 'sword', 'materialName1': 'Sword', 'materialCount1': 1},
            'sail': {'type': 9, 'name': 'Sail'},
            'recipe': {'type': 17, 'name': 'Recipe', 'materialID1': 'rum', 'materialCount1': 2,
                       'materialID2': 'hat', 'materialCount2': 0, 'materialID3': 'key', 'materialCount3': 1},
            'hamper': {'type': 18, 'name': 'Hamper', 'level': 13},
            'soul': {'type': 19, 'name': 'Soul'},
            'oddity': {'type': 21, 'name': 'Oddity'}
        })");
    }

    /// The record of a stack of one of the items above; `more` holds further members.
    static std::string item(const std::string& id, int pos, int count = 1, const std::string& more = "") {
        const int type = json::asInt(ConfigDataCenter::instance()->item(), id, "type");
        return "{'resID': '" + id + "', 'itemID': '" + id + "', 'type': " + std::to_string(type) +
               ", 'pos': " + std::to_string(pos) + ", 'count': " + std::to_string(count) +
               (more.empty() ? "" : ", ") + more + "}";
    }

    /// The member of a login reply that fills the bag.
    static std::string bagOf(const std::vector<std::string>& items) {
        std::string list;
        for (const std::string& record : items) list += (list.empty() ? "" : ", ") + record;
        return "'kitbagList': [" + list + "]";
    }

    /// An element of a reward list: `count` pieces that make up the stack in cell `pos`.
    static std::string reward(const std::string& id, int pos, int count) {
        return "{'resID': '" + id + "', 'count': " + std::to_string(count) + ", 'reward': [" +
               item(id, pos, count) + "]}";
    }

    static Kitbag& bag() { return *thePlayer().m_kitbag; }

    /// The whole bag, kind by kind: "sword@0 3*rum@1".
    static std::string bagText() {
        std::string text;
        for (int kind = KITBAGITEM_TYPE_EQUIP; kind <= KITBAGITEM_TYPE_OTHER; ++kind) {
            for (const Item* held : bag().getItemList(static_cast<KITBAGITEM_TYPE>(kind))) {
                const int count = held->queryInt("count", 1);
                text += (text.empty() ? "" : " ") + (count == 1 ? "" : std::to_string(count) + "*") +
                        held->queryStr("resID") + "@" + held->queryStr("pos");
            }
        }
        return text;
    }

    // Checks for an `Exchange`.

    static std::function<void()> bagIs(const std::string& expected) {
        return [expected] { EXPECT_EQ(bagText(), expected); };
    }

    /// The player's JSON has these members, among others.
    static std::function<void()> playerHas(const std::string& members) {
        return [expected = parsed(members)] {
            for (const std::string& key : expected.getMemberNames()) {
                EXPECT_EQ(json::at(thePlayer().m_json, key), expected[key]) << key;
            }
        };
    }

    template <class T>
    std::function<void()> firedWith(GBEVENT_ID id, T expected) {
        return [=, this] { EXPECT_EQ(lastArg(id).as<T>(), expected); };
    }

    template <class... Checks>
    static std::function<void()> all(Checks... checks) {
        return [=] { (checks(), ...); };
    }
};
