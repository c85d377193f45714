/*
 * Runs the three workshop actions, composing, forging and strengthening, against a small stocked
 * bag and one partner who wears a sword. Each action sends a request, and its reply says what was
 * spent and what was made; the tests then compare the bag, the partner's equipment and the event
 * for the board. The play tables log in with the same workshop before each step, so a step never
 * sees what the one before it spent. Strengthening also keeps a lock between request and reply.
 */
#include "Classes/entity/Compose.h"
#include "Classes/entity/Consolidate.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/Team.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

class SmithyTest : public StockedTest {
protected:
    // The sword in the bag and the one that the partner wears are separate pieces, which lets the
    // forging test tell which of the two was replaced.
    static std::string workshop() {
        return "{" + bagOf({item("sword", 0), item("rum", 1, 5), item("plan", 2), item("recipe", 3, 2)}) +
               ", 'partnerList': [{'pID': 'p1', 'ranks': 1, 'str': 10, 'weapon': {'type': 1, 'resID': "
               "'sword', "
               "'upLevel': 0}}]}";
    }

    static Teammate& smith() { return *thePlayer().m_team->getTeamateByID("p1"); }

    // Reads the piece out of the last success event, so it is only of use after a forging that
    // announced one.
    std::string forgedName() { return lastArg(GBE_FORGE_SUCCESS).as<EquipItem*>()->m_name; }
};

TEST_F(SmithyTest, Composing) {
    const auto compose = [] { thePlayer().m_compose->onCompose("recipe"); };
    // The counts in spendItemList are what is left, not what was used: rum with 0 disappears from
    // slot 1. The scroll goes into that same slot, so the spent items have to be taken out before
    // the new one is put in.
    const std::string made = "'spendReelID': 'recipe', 'spendItemList': [" + item("rum", 1, 0) +
                             "], 'stuntReel': " + item("scroll", 1);
    // Both replies list the same spending, but with kitbagFull the bag must stay as it was, with
    // all 5 rum and both recipes, and a tip takes the place of the success event.
    play(workshop(), {
                         {compose,
                          "synthesise reelID=recipe",
                          "{" + made + "}",
                          {GBE_COMPOSE_SUCCESS},
                          bagIs("sword@0 scroll@1 plan@2 recipe@3")},
                         {compose,
                          "synthesise reelID=recipe",
                          "{'kitbagFull': 1, " + made + "}",
                          {tip("quest02")},
                          bagIs("sword@0 5*rum@1 plan@2 2*recipe@3")},
                     });
}

TEST_F(SmithyTest, Forging) {
    const auto fromBag = [] { thePlayer().m_consolidate->onConsolidate("plan", "", 0); };
    const auto worn = [] { thePlayer().m_consolidate->onConsolidate("plan", "p1", 1); };
    // Here 4 of the 5 rum remain, and the single plan is used up and leaves the bag.
    const std::string paid = "{'spendReelID': 'plan', 'spendItemList': [" + item("rum", 1, 4) + "], ";
    play(workshop(), {
                         {fromBag,
                          "forging pID= pos=0 reelID=plan",
                          paid + "'spendEquipID': 'sword', 'pID': '', 'equip': " + item("hat", 0) + "}",
                          {GBE_FORGE_SUCCESS},
                          all(bagIs("hat@0 4*rum@1 2*recipe@3"), [&] { EXPECT_EQ(forgedName(), "Hat"); })},
                         {worn,
                          "forging pID=p1 pos=1 reelID=plan",
                          paid + "'pID': 'p1', 'str': 99, 'equip': " + item("hat", 0) + "}",
                          {GBE_FORGE_SUCCESS},
                          [&] {
                              // The event carries the very object that the partner now wears, not
                              // a copy. The sword in the bag is untouched, since this reply names
                              // no spendEquipID.
                              EXPECT_EQ(smith().m_armorHead.get(),
                                        lastArg(GBE_FORGE_SUCCESS).as<EquipItem*>());
                              EXPECT_EQ(smith().queryInt("str"), 99);
                              EXPECT_EQ(bagText(), "sword@0 4*rum@1 2*recipe@3");
                          }},
                         {worn,
                          "forging pID=p1 pos=1 reelID=plan",
                          paid + "'pID': 'p1', 'equip': " + item("key", 0) + "}",
                          {GBE_FORGE_SUCCESS},
                          [&] { EXPECT_EQ(forgedName(), "Key"); }},
                         {worn,
                          "forging pID=p1 pos=1 reelID=plan",
                          paid + "'pID': 'gone', 'equip': " + item("hat", 0) + "}",
                          {}},
                     });
}

TEST_F(SmithyTest, Strengthening) {
    // Captures the type by value, because the returned action runs after this call has ended.
    const auto strengthen = [](int type) {
        return [type] { thePlayer().m_strength->onStrength("p1", "e1", type); };
    };
    const std::string stronger = "{'pID': 'p1', 'str': 15, 'roleFightValue': 600, 'equip': ";
    // Only STRENGTHEN_FAST puts a type into the request. The second reply has no upLevel and names
    // a type of equipment that the partner does not wear: that is reported as a failure, although
    // the new str of 15 is still taken. With fail set, the fight value keeps its 500.
    play(workshop(), {
                         {strengthen(STRENGTHEN_FAST),
                          "upEquip eID=e1 pID=p1 type=1",
                          stronger + "{'type': 1, 'upLevel': 4}}",
                          {GBE_STRENGTHEN_SUCCESS},
                          all(playerHas("{'roleFightValue': 600}"),
                              [] { EXPECT_EQ(smith().m_weapon->getNameWithUpLevel(), "Sword+4"); }),
                          {GBE_STRENGTHEN_FAILED}},
                         {strengthen(STRENGTHEN_ONCE),
                          "upEquip eID=e1 pID=p1",
                          stronger + "{'type': 3}}",
                          {GBE_STRENGTHEN_FAILED},
                          [] { EXPECT_EQ(smith().queryInt("str"), 15); },
                          {GBE_STRENGTHEN_FAILED}},
                         {strengthen(2),
                          "upEquip eID=e1 pID=p1",
                          "{'fail': 1}",
                          {tip("equip12", {"3"}), GBE_STRENGTHEN_FAILED},
                          playerHas("{'roleFightValue': 500}"),
                          {GBE_STRENGTHEN_FAILED}},
                     });
}

// Another board's tap before the reply sends nothing: the piece that it shows may be a level behind.
TEST_F(SmithyTest, OneStrengtheningAtATime) {
    login(workshop());
    EXPECT_TRUE(thePlayer().m_strength->onStrength("p1", "e1", STRENGTHEN_FAST));
    // onStrength returns whether a request went out, so a refused tap can be told from an accepted
    // one, and the count below stays at one.
    EXPECT_FALSE(thePlayer().m_strength->onStrength("p1", "e1", STRENGTHEN_FAST));
    EXPECT_EQ(pendingRequests().size(), 1u);
    // A failed request has to release the lock just as an answer does; otherwise one lost
    // connection would block strengthening for the rest of the session.
    failRequest();
    EXPECT_TRUE(thePlayer().m_strength->onStrength("p1", "e1", STRENGTHEN_ONCE));
    answer("{'pID': 'p1', 'equip': {'type': 1, 'upLevel': 1}}");
    EXPECT_TRUE(thePlayer().m_strength->onStrength("p1", "e1", STRENGTHEN_ONCE));
    EXPECT_EQ(pendingRequests().size(), 1u);
}

}  // namespace
