/*
 * Exercises the three requests of the smithy: synthesise turns a primer and materials into a
 * scroll, forging turns a plan and a base piece into a better piece, and upEquip strengthens a
 * piece for silver. Each test first picks its role with playReadyRole() or playBeginner(), as the
 * fixture has no SetUp() of its own. The helpers read the role through a fresh login(), so a
 * record taken before a request is a snapshot to compare with the state after it. Refusals are
 * checked together with the goods that must still be there.
 */
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class SmithyRulesTest : public RulesTest {
protected:
    /// How many of an item the bag holds, over all its stacks.
    int held(const std::string& resId) {
        int count = 0;
        const Json::Value state = login();
        for (const Json::Value& item : state["kitbagList"]) {
            if (item["resID"] == resId) count += item["count"].asInt();
        }
        return count;
    }

    // Gives the first stack that matches. Without one the result is null, whose "pos" reads as an
    // empty string.
    Json::Value bagItem(const std::string& resId) {
        const Json::Value state = login();
        for (const Json::Value& item : state["kitbagList"]) {
            if (item["resID"] == resId) return item;
        }
        return Json::nullValue;
    }

    /// The teammate that the ready role's examples of strengthening are given to.
    Json::Value smith() {
        std::string id;
        // The id comes from the model, because the formation decides who is meant: its first
        // member, so the formation must not be empty. The record itself is then taken from the
        // login, which has the fields that the tests compare.
        apply([&](Command& command) { id = Formation(command).members().front().teammate.id(); });
        const Json::Value state = login();
        for (const Json::Value& teammate : state["partnerList"]) {
            if (teammate["pID"] == id) return teammate;
        }
        return Json::nullValue;
    }

    int silver() { return login()["coin"].asInt(); }

    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }
};

TEST_F(SmithyRulesTest, APrimerTakesItsMaterialsAndGivesItsScroll) {
    playReadyRole();
    const Json::Value reply = send("synthesise", {{"reelID", "hc_js_2"}});
    EXPECT_EQ(reply["stuntReel"]["resID"], "jn_js_2");
    EXPECT_EQ(reply["spendReelID"], "hc_js_2");
    // Three materials are listed; the primer is not among them but named by spendReelID.
    ASSERT_EQ(reply["spendItemList"].size(), 3u);
    EXPECT_EQ(reply["spendItemList"][0]["count"], 6);  // of 8 scrolls, 2
    EXPECT_EQ(held("hc_js_2"), 0);
    EXPECT_EQ(held("jn_js_1"), 6);
    EXPECT_EQ(held("sy_js"), 2);
    EXPECT_EQ(held("cl_ink"), 5);
    EXPECT_EQ(held("jn_js_2"), 1);

    // Too few scrolls of the lower grade: nothing is spent.
    apply([](Command& command) { Bag(command).add("hc_gj_3"); });
    EXPECT_TRUE(isRefused(send("synthesise", {{"reelID", "hc_gj_3"}})));
    EXPECT_EQ(held("hc_gj_3"), 1);
    EXPECT_TRUE(isRefused(send("synthesise", {{"reelID", "jn_js_1"}})));  // not a primer
}

TEST_F(SmithyRulesTest, AFullBagKeepsPrimerAndMaterials) {
    playReadyRole();
    apply([](Command& command) {
        Bag bag(command);
        // With two primers, spending one frees no cell. Nor would the materials free one: by the
        // test above, 2 jn_js_1, 2 sy_js and 5 cl_ink would be left over.
        bag.add("hc_js_2");  // so that the primer's cell stays taken
        while (bag.freeCells() > 0) bag.add("jswq_01");
    });
    EXPECT_EQ(send("synthesise", {{"reelID", "hc_js_2"}})["kitbagFull"], 1);
    EXPECT_EQ(held("hc_js_2"), 2);
    EXPECT_EQ(held("jn_js_1"), 8);
}

TEST_F(SmithyRulesTest, ForgingFromTheBagPutsTheNewPieceInTheOldOnesCell) {
    playReadyRole();
    const Json::Value base = bagItem("jswq_04");
    // An empty pID says that the base piece lies in the bag, and pos is then its cell there. For a
    // worn piece pID names the wearer and pos the slot.
    const Json::Value reply =
        send("forging", {{"reelID", "tz_jswq_05"}, {"pID", ""}, {"pos", base["pos"].asString()}});
    EXPECT_EQ(reply["equip"]["resID"], "jswq_05");
    EXPECT_EQ(reply["equip"]["pos"], base["pos"]);
    EXPECT_EQ(reply["spendEquipID"], base["itemID"]);
    EXPECT_EQ(reply["pID"], "");
    EXPECT_EQ(held("jswq_04"), 0);
    EXPECT_EQ(held("tz_jswq_05"), 0);
    EXPECT_EQ(held("cl_ice"), 2);
    EXPECT_EQ(held("cl_plume"), 1);
    EXPECT_EQ(held("cl_pearl"), 1);
}

TEST_F(SmithyRulesTest, AWornPieceKeepsItsStrengtheningAboveFiveLevels) {
    playReadyRole();
    const Json::Value hat = smith()["armorHead"];
    ASSERT_EQ(hat["resID"], "mzfj_04");
    const Json::Value reply =
        send("forging", {{"reelID", "tz_mzfj_05"}, {"pID", smith()["pID"].asString()}, {"pos", "2"}});
    // A missing member reads as null, so this passes when no reason was given and prints the
    // reason otherwise.
    EXPECT_EQ(reply["reason"], Json::nullValue);
    EXPECT_EQ(reply["equip"]["resID"], "mzfj_05");
    // Five levels are the price of the forge: a hat at level 12 would come out at 7.
    EXPECT_EQ(reply["equip"]["upLevel"], hat["upLevel"].asInt() - 5);
    EXPECT_EQ(smith()["armorHead"]["resID"], "mzfj_05");
    // The new piece is worn at once, so the reply also has to carry the wearer's hp and the role's
    // fight value.
    EXPECT_GT(reply["hp"].asInt(), 0);
    EXPECT_TRUE(reply.isMember("roleFightValue"));
}

TEST_F(SmithyRulesTest, AForgeIsRefusedWithoutItsBasePieceOrGoods) {
    playReadyRole();
    const std::string smithId = smith()["pID"].asString();
    const std::string sabre = bagItem("jswq_04")["pos"].asString();
    // The strings are owned here, because some come from temporaries that are gone after the table
    // is built; a const char* into them would dangle.
    const struct {
        const char* reel;
        std::string pID;
        std::string pos;
    } cases[] = {
        {"tz_yffj_03", "", bagItem("yffj_02")["pos"].asString()},  // no goods at all
        {"tz_jswq_02", "", sabre},                                 // a Storm Blade is no Deck Cutlass
        {"tz_mzfj_05", smithId, "1"},                              // the weapon, not the hat
        {"tz_mzfj_05", smithId, "5"},
        {"tz_mzfj_05", "nobody", "2"},
        {"hc_js_2", "", sabre},  // a primer, not a plan
    };
    for (const auto& forge : cases) {
        EXPECT_TRUE(
            isRefused(send("forging", {{"reelID", forge.reel}, {"pID", forge.pID}, {"pos", forge.pos}})))
            << forge.reel << " " << forge.pID << " " << forge.pos;
    }
    // The cases run one after another on the same role, so these counts cover all of them: a forge
    // that went through would have used up a plan or a piece.
    EXPECT_EQ(held("tz_yffj_03"), 1);
    EXPECT_EQ(held("jswq_04"), 1);
    EXPECT_EQ(smith()["armorHead"]["resID"], "mzfj_04");
}

TEST_F(SmithyRulesTest, StrengtheningChargesTheValueTablesPriceUpToTheCaptainsLevel) {
    playReadyRole();
    const Json::Value teammate = smith();
    const std::string id = teammate["pID"].asString();
    const Json::Value weapon = teammate["weapon"];
    const int before = silver();

    const Json::Value reply = send("upEquip", {{"pID", id}, {"eID", weapon["itemID"].asString()}});
    EXPECT_EQ(reply["equip"]["upLevel"], weapon["upLevel"].asInt() + 1);
    // upCoin and nStr in the old record announce the next level: its price and the strength it
    // gives. Both are therefore compared with the values from before the request.
    EXPECT_EQ(silver(), before - weapon["upCoin"].asInt());
    EXPECT_EQ(reply["equip"]["str"], weapon["nStr"]);
    EXPECT_EQ(reply["pID"], id);
    EXPECT_GT(reply["equip"]["upCoin"].asInt(), weapon["upCoin"].asInt());

    // The coat is at the captain's level, and the hat costs more than the ready role has.
    EXPECT_EQ(teammate["armorBody"]["upLevel"], login()["level"]);
    EXPECT_GT(teammate["armorHead"]["upCoin"].asInt(), silver());
    for (const char* slot : {"armorBody", "armorHead"}) {
        EXPECT_TRUE(isRefused(send("upEquip", {{"pID", id}, {"eID", teammate[slot]["itemID"].asString()}})))
            << slot;
    }
    EXPECT_TRUE(isRefused(send("upEquip", {{"pID", id}, {"eID", "no such piece"}})));
    EXPECT_EQ(smith()["armorBody"], teammate["armorBody"]);
}

TEST_F(SmithyRulesTest, TheFastWayNeedsAVipLevelAndGoesAsFarAsTheSilverAndTheLevelAllow) {
    playReadyRole();
    const Json::Value teammate = smith();
    const std::string id = teammate["pID"].asString();
    const std::string boots = teammate["armorFoot"]["itemID"].asString();

    apply([](Command& command) { Ledger::lasting(command)["vipLevel"] = 2; });
    // The refusal is told by "fail" here, not by ackMsgFlag, and the boots must keep their level.
    EXPECT_EQ(send("upEquip", {{"pID", id}, {"eID", boots}, {"type", "1"}})["fail"], 1);
    EXPECT_EQ(smith()["armorFoot"]["upLevel"], teammate["armorFoot"]["upLevel"]);

    apply([](Command& command) {
        Ledger::lasting(command)["vipLevel"] = 3;
        // Far more silver than needed, so that only the captain's level stops the boots.
        Wallet(command).set(Currency::Silver, 100'000'000);
    });
    const Json::Value reply = send("upEquip", {{"pID", id}, {"eID", boots}, {"type", "1"}});
    EXPECT_EQ(reply["equip"]["upLevel"], login()["level"]);

    // With silver for two levels, two.
    const std::string weapon = teammate["weapon"]["itemID"].asString();
    const int price = teammate["weapon"]["upCoin"].asInt();
    // Each level costs more than the last, so twice the price would not do. At a price of 100 the
    // purse holds 250: the first level leaves 150, a second at 110 leaves 40, and a third is out
    // of reach.
    apply([&](Command& command) { Wallet(command).set(Currency::Silver, 2 * price + price / 2); });
    EXPECT_EQ(send("upEquip", {{"pID", id}, {"eID", weapon}, {"type", "1"}})["equip"]["upLevel"],
              teammate["weapon"]["upLevel"].asInt() + 2);
}

TEST_F(SmithyRulesTest, TheTutorialsStrengtheningCompletesItsTask) {
    playBeginner();
    std::string id;
    std::string weapon;
    apply([&](Command& command) {
        Tasks(command).give("quest_yd_05");
        Teammate teammate = Crew(command).all().front();
        const Item cutlass = Item::create(command, "jswq_01");
        // The request below finds the cutlass by its id only if wearing it through this copy of
        // the teammate reaches the role's state.
        teammate.wear(cutlass);
        weapon = cutlass.id();
        id = teammate.id();
    });
    // The reply is not looked at; the finished task is the proof that the strengthening went
    // through.
    send("upEquip", {{"pID", id}, {"eID", weapon}});
    bool complete = false;
    apply([&](Command& command) { complete = Tasks(command).isComplete("quest_yd_05"); });
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace server
