/*
 * Drives the composing and forging forms by taps on a blank screen, and checks the listed reels,
 * the colours of the material counts, the requests sent and the bag afterwards. SmithyJourney
 * holds the helpers that find reels, rows and buttons and that play the making. Its derived
 * fixtures change the role or the window first, so that a test starts from a known bag. A making
 * runs from the button through the request and the MakingMask to a tip with the result. Where a
 * test must show that the server kept the result, it quits and logs in again before reading the
 * bag.
 */
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/form/MessageTips.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/smithy/ComposeForm.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/EquipReelItem.h"
#include "Classes/gui/scene/smithy/MakingMask.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "server/model/Bag.h"
#include "server/model/Document.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"
#include "tests/journeys/smithy/Smith.h"

namespace {

class SmithyJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    // Looked up anew at every call, so it follows the current player after a test quits and logs
    // in again. A player must be logged in, since m_kitbag is dereferenced at once.
    static Kitbag& bag() { return *thePlayer().m_kitbag; }

    // Finds the itemID that setSelectItem and createComposeForm take, from the resID by which the
    // tests name a reel. It is empty when the bag holds no such reel.
    static std::string reelID(const std::string& resID) {
        const Item* reel = bag().getKitbagItem(resID, "resID");
        return reel ? reel->queryStr("itemID") : "";
    }

    /// The reels that the rows show, top to bottom.
    std::vector<std::string> rows() {
        // Pairs sort by their first part, so the negated height puts the top row first: rows at
        // 300 and 200 become -300 and -200, and the one at 300 leads.
        std::vector<std::pair<float, std::string>> placed;
        // Also the rows that wait below for the list to scroll.
        for (const EquipReelItem* row : expect<gui::ScrollView>().itemsAs<EquipReelItem>()) {
            // A row knows its reel by itemID only, so the name comes from the bag. A row whose
            // reel has left the bag shows as "?" and fails the comparison instead of dropping out
            // of it.
            const Item* reel = bag().getKitbagItem(row->reelItemId, "itemID");
            placed.emplace_back(-row->getPosition().y, reel ? reel->queryStr("resID") : "?");
        }
        std::ranges::sort(placed);
        std::vector<std::string> names;
        for (const auto& [y, name] : placed) names.push_back(name);
        return names;
    }

    // The key of the font tells the colour of a count, "green_2" when the bag holds enough and
    // "red_2" when it falls short. The cast is to a reference, so a node that is no FontText
    // throws instead of giving null.
    std::string styleOf(const std::string& words) {
        return dynamic_cast<FontText&>(*expect(text(words)).node).getKey();
    }

    // The picture must belong to a gui::Widget: the cast gives null for another kind of node, and
    // the callers read the result directly.
    gui::Widget* button(const std::string& picture) {
        return dynamic_cast<gui::Widget*>(expect(drive::picture(picture)).node);
    }

    /// Plays the making on the dark cover, tap by tap, until the tip of what was made comes up.
    void playMaking(int taps) {
        // The wait after a tap lets that stage of the making run out before the next tap or check.
        // Composing needs two taps and forging one.
        for (int i = 0; i < taps; ++i) {
            tap(ofClass<MakingMask>());
            wait(2.5);
        }
    }
};

/// The ready role with two more primers, one that its materials make and one that they do not.
class ComposeJourney : public SmithyJourney {
protected:
    // The role is edited before the base SetUp runs, so that the session it starts already has the
    // two primers in the bag.
    void SetUp() override {
        editRole(As::Veteran, [](server::Command& command) {
            for (const char* primer : {"hc_gj_2", "hc_gj_3"}) server::Bag(command).add(primer);
        });
        SmithyJourney::SetUp();
    }
};

TEST_F(ComposeJourney, ComposingListsTheUsableReelsFirstAndPlaysInTwoTaps) {
    ui().createComposeForm();
    form<ComposeForm>();
    // The reel whose materials suffice comes first and is the chosen one without a tap, so its
    // counts can be read right away: 8 held against 2 needed is green.
    EXPECT_EQ(rows(), (std::vector<std::string>{"hc_js_2", "hc_gj_2", "hc_gj_3"}));
    EXPECT_EQ(styleOf("Fine Fencer Scroll I (8/2)"), "green_2");
    expect(text("Fencer Notes (3/1)"));
    expect(text("Squid Ink (6/1)"));
    EXPECT_FALSE(button("team_hc.png")->disabled);
    shot("compose");

    tap(text("Shipwright Primer III"));
    EXPECT_EQ(styleOf("Rare Shipwright Scroll II (0/2)"), "red_2");
    EXPECT_TRUE(button("team_hc.png")->disabled);
    shot("compose_short");
    // The tap on the disabled button is made on purpose: the empty request list shows that the
    // form holds it back before the server is asked.
    tap(picture("team_hc.png"));
    EXPECT_TRUE(requests("synthesise").empty());

    tap(text("Fencer Primer II"));
    // A full bag is the server's refusal, so the request goes out but the making must not start.
    // The prepared answer serves the next request alone, and the second try below succeeds.
    answerNext("synthesise", R"({"kitbagFull": 1})");
    tap(picture("team_hc.png"));
    expectMessage("quest02");
    EXPECT_FALSE(sees(ofClass<MakingMask>()));

    tap(text("Fencer Primer II"));
    tap(picture("team_hc.png"));
    // The whole map is compared, so an extra parameter would fail here as well as a wrong reel.
    EXPECT_EQ(lastRequest("synthesise").params, (protocol::ParamMap{{"reelID", "hc_js_2"}}));
    expect(ofClass<MakingMask>());
    shot("compose_mask");
    playMaking(1);
    // Guards the number of taps: after the first one the tip must still be absent, and the second
    // brings it.
    EXPECT_FALSE(sees(ofClass<MessageTips>()));
    playMaking(1);
    expect(text("You made Rare Fencer Scroll II"));
    shot("compose_made");
    confirm();
    // The used reel has left the list, while the two primers that were not used keep their order.
    EXPECT_EQ(rows(), (std::vector<std::string>{"hc_gj_2", "hc_gj_3"}));
    EXPECT_EQ(bag().getGoodsItemCount("jn_js_2"), 1);

    quit();
    login(As::Veteran);
    // After a new login the counts come from what the server kept: one scroll made, and 8 less the
    // 2 used leaves 6.
    EXPECT_EQ(bag().getGoodsItemCount("jn_js_2"), 1);
    EXPECT_EQ(bag().getGoodsItemCount("jn_js_1"), 6);
}

TEST_F(SmithyJourney, TheLastReelClosesTheFormAndTheForgeTabNeedsAPlan) {
    ui().createComposeForm();
    // Without the primers of ComposeJourney the role has a single reel to compose, so this making
    // empties the list.
    tap(picture("team_hc.png"));
    playMaking(2);
    expect(ofClass<MessageTips>());
    // The form goes while the tip is still up; confirming then closes the tip.
    expectGone(ofClass<ComposeForm>());
    confirm();
    expectGone(ofClass<MessageTips>());

    // The form needs a reel again before its forge tab can be tried. This one is put straight into
    // the client's bag, without a request to the server.
    bag().addItem(Item::createItem(server::object({{"type", 17},
                                                   {"resID", "hc_gj_2"},
                                                   {"itemID", "hc_gj_2"},
                                                   {"pos", 40},
                                                   {"count", 1},
                                                   {"quality", 3}})));
    // With the forging plans gone from the client's bag, the tab answers with a message and the
    // composing form stays open.
    for (Item* plan : bag().getItemList(KITBAGITEM_TYPE_FORGE_REEL))
        bag().removeForgeReelItem(plan->queryStr("itemID"), false, "itemID");
    ui().createComposeForm();
    tap(picture("team_duanzao.png"));
    expectMessage("equip06");
    form<ComposeForm>();
}

TEST_F(SmithyJourney, TheForgeTabListsThePlansReadyOnesFirst) {
    ui().createComposeForm();
    tap(picture("team_duanzao.png"));
    form<ConsolidateForm>();
    expectGone(ofClass<ComposeForm>());
    // The hats that the plan reforges are worn, so only the weapons' plans are ready.
    EXPECT_EQ(rows(), (std::vector<std::string>{"tz_jswq_02", "tz_jswq_05", "tz_yffj_03", "tz_mzfj_05"}));
    // The piece to be reforged counts as a material like the others: one cutlass held against one
    // needed is green.
    EXPECT_EQ(styleOf("Deck Cutlass (1/1)"), "green_2");
    expect(text("Iron Ore (12/3)"));
    EXPECT_FALSE(button("smithy_duanzao.png")->disabled);
    shot("forge_list");

    tap(text("Scale Jacket"));
    EXPECT_EQ(styleOf("Teak Plank (0/4)"), "red_2");
    EXPECT_TRUE(button("smithy_duanzao.png")->disabled);
    shot("forge_list_short");
}

/// The ready role with a second plan that takes Everice, as the first does.
class TwoPlansJourney : public SmithyJourney {
protected:
    void SetUp() override {
        editRole(As::Veteran, [](server::Command& command) { server::Bag(command).add("tz_xzfj_05"); });
        SmithyJourney::SetUp();
    }
};

// The counts of the materials are what the bag holds, more than a plan needs too, and so fall by what the
// forge used.
TEST_F(TwoPlansJourney, ForgingABagPlanPlaysTheForgeAndPutsTheNewPieceInTheBag) {
    ui().showConsolidateForm()->setSelectItem(reelID("tz_jswq_05"));
    expect(text("Sea King's Edge"));
    expect(text("Storm Blade (1/1)"));
    expect(text("Everice (8/6)"));
    expect(text("Aurora Plume (6/5)"));
    expect(text("Moon Pearl (5/4)"));
    EXPECT_EQ(styleOf("Everice (8/6)"), "green_2");
    shot("forge");

    // The cell is read before the forging, because the old blade is gone from the bag afterwards.
    // The request names a bag piece by this cell with an empty pID, while a worn piece goes with
    // its wearer's pID.
    const int cell = bag().getEquipItemByResID("jswq_04")->queryInt("pos");
    tap(picture("smithy_duanzao.png"));
    EXPECT_EQ(lastRequest("forging").params,
              (protocol::ParamMap{{"reelID", "tz_jswq_05"}, {"pID", ""}, {"pos", std::to_string(cell)}}));
    expect(ofClass<MakingMask>());
    shot("forge_mask");
    playMaking(1);
    expect(text("You forged Sea King's Edge"));
    shot("forge_made");
    confirm();
    expectGone(ofClass<ConsolidateForm>());
    // Both halves of the exchange are checked: the new blade is in the bag and the one it was made
    // from is not.
    ASSERT_NE(bag().getEquipItemByResID("jswq_05"), nullptr);
    EXPECT_EQ(bag().getEquipItemByResID("jswq_04"), nullptr);
    ui().showConsolidateForm()->setSelectItem(reelID("tz_xzfj_05"));
    // The first plan used 6 of the 8 Everice, so 2 remain, too few for the 6 that this plan wants,
    // and the count turns red.
    expect(text("Everice (2/6)"));
    EXPECT_EQ(styleOf("Everice (2/6)"), "red_2");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ConsolidateForm>());

    quit();
    login(As::Veteran);
    EXPECT_NE(bag().getEquipItemByResID("jswq_05"), nullptr);
}

/// A form of the smithy with a reel chosen, and what its button sends.
struct ChosenReel {
    // Chooses the form to open, and is also the test's name in the suite, so it may hold only
    // letters, digits and underscores.
    const char* what;
    const char* reel;     ///< the reel's resID
    const char* button;   ///< the button that uses it
    const char* command;  ///< the request that it sends
};

class SortedAboveJourney : public SmithyJourney, public testing::WithParamInterface<ChosenReel> {};

// Sorting the bag makes new records of its reels, and a form beneath the bag keeps the reel that was chosen.
TEST_P(SortedAboveJourney, ABagSortedAboveLeavesTheChosenReel) {
    const ChosenReel& row = GetParam();
    const std::string id = reelID(row.reel);
    // An empty ID would mean that the role lacks the reel, and the test would then say nothing
    // about sorting.
    ASSERT_FALSE(id.empty());
    if (std::string(row.what) == "Forge") {
        ui().showConsolidateForm()->setSelectItem(id);
    } else {
        ui().createComposeForm(id);
    }
    settle();
    ui().showTeammateInfoForm();
    settle();
    // The sort happens while the smithy's form lies beneath, which is when the reel records it was
    // opened with are replaced.
    tap(picture("team_zhengli.png"));
    EXPECT_EQ(lastRequest("kitbagSort").params.at("type"), "0");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());
    tap(picture(row.button));
    // What the button sends is the proof that the choice outlived the sort: a form that lost its
    // reel could not name it here.
    EXPECT_EQ(lastRequest(row.command).params.at("reelID"), row.reel);
    expect(ofClass<MakingMask>());
}

INSTANTIATE_TEST_SUITE_P(Forms, SortedAboveJourney,
                         testing::Values(ChosenReel{"Forge", "tz_jswq_05", "smithy_duanzao.png", "forging"},
                                         ChosenReel{"Compose", "hc_js_2", "team_hc.png", "synthesise"}),
                         [](const auto& info) { return std::string(info.param.what); });

/// A window taller than the game's own shape, where width and height scale apart: the cover's parts stand at
/// fractions of the height, and are scaled to fit the window's width.
class SquareSmithyJourney : public SmithyJourney {
protected:
    // The sides stand at 4 to 3, so a part placed by the width where the height is meant would
    // miss its place.
    SquareSmithyJourney() : SmithyJourney({.width = 1024, .height = 768}) {}
};

TEST_F(SquareSmithyJourney, TheForgesCoverFollowsTheWindowsHeightAndFitsItsWidth) {
    ui().showConsolidateForm()->setSelectItem(reelID("tz_jswq_05"));
    tap(picture("smithy_duanzao.png"));
    auto* mask = dynamic_cast<MakingMask*>(expect(ofClass<MakingMask>()).node);
    ASSERT_NE(mask, nullptr);
    const float height = winSize().height;
    const engine::Node* words = nullptr;
    const engine::Node* bar = nullptr;
    // The text and the bar are found by their type among the cover's children. The pointers start
    // as null, so a missing part stops the test at the checks below.
    for (const auto& child : mask->getChildren()) {
        if (dynamic_cast<const gui::StaticText*>(child.get())) words = child.get();
        if (dynamic_cast<const gui::ProgressBar*>(child.get())) bar = child.get();
    }
    ASSERT_NE(words, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(mask->picture(), nullptr);
    // The fractions are of half the height, so 1.2 puts the picture above the middle, at 0.6 of
    // the whole.
    const struct {
        const engine::Node* node;
        float fraction;
    } placed[] = {{words, 0.7f}, {bar, 0.82f}, {mask->picture(), 1.2f}};
    for (const auto& [node, fraction] : placed) {
        EXPECT_EQ(node->getPosition().x, winSize().width / 2);
        // The place is cut to a whole number: for a height of 768 the words stand at 768 * 0.5 *
        // 0.7 = 268.8, hence 268. Without the cast the exact comparison would fail.
        EXPECT_EQ(node->getPosition().y, static_cast<int>(height * 0.5f * fraction));
        EXPECT_FLOAT_EQ(node->getScale(), winSize().width / 960);
    }
    shot("forge_mask_square");
}

TEST_F(SmithyJourney, ForgingAWornPieceLeavesTheNewOneOnTheTeammate) {
    Teammate* wearer = smith();
    ASSERT_NE(wearer, nullptr);
    // Read before the forging, which puts another piece on the head. The new piece is five levels
    // lower, so a hat at +30 would give a crown at +25.
    const int upLevel = wearer->m_armorHead->queryInt("upLevel");
    ConsolidateForm* forge = ui().createConsolidateForm();
    // The slot and the pID tell the form to take the piece from the teammate instead of from the
    // bag.
    forge->setSelectItem(reelID("tz_mzfj_05"), EQUIP_TYE_HEAD, wearer->queryStr("pID"));
    expect(text("Pearl Crown+" + std::to_string(upLevel - 5)));
    shot("forge_worn");

    tap(picture("smithy_duanzao.png"));
    EXPECT_EQ(lastRequest("forging").params,
              (protocol::ParamMap{{"reelID", "tz_mzfj_05"}, {"pID", wearer->queryStr("pID")}, {"pos", "2"}}));
    playMaking(1);
    expect(text("You forged Pearl Crown+" + std::to_string(upLevel - 5)));
    // The head slot is read again through the teammate, since the forging changes what he wears.
    EXPECT_EQ(wearer->m_armorHead->queryStr("resID"), "mzfj_05");
}

TEST_F(SmithyJourney, AMaterialsLinkLeadsToItsMissionOrToTheShop) {
    ui().showConsolidateForm()->setSelectItem(reelID("tz_jswq_02"));
    tap(text("Deck Cutlass (1/1)"));
    expectMessage("equip11");
    // Cancelling must leave the forge open with its plan, so the same link can be tapped again and
    // confirmed this time.
    cancel();
    form<ConsolidateForm>();
    tap(text("Deck Cutlass (1/1)"));
    expectMessage("equip11");
    confirm();
    form<ShopForm>();
    settle();  // the shop slides down from the top
    shot("forge_to_shop");
    EXPECT_TRUE(all<ConsolidateForm>().empty());

    // The shop took the form's place, so the plan is opened anew to try a link that leads to a
    // mission.
    ui().showConsolidateForm()->setSelectItem(reelID("tz_jswq_02"));

    tap(text("Crab Hollow"));
    expectMessage("equip08");
    confirm();
    form<MissionForm>();
    // Confirming does more than open the mission's form: the root scene has become the world
    // map's.
    EXPECT_NE(dynamic_cast<WorldScene*>(gui::Desktop::currentRoot()), nullptr);
    EXPECT_TRUE(all<ConsolidateForm>().empty());
}

TEST_F(SmithyJourney, TheForgesTabsLeadToComposingAndStrengthening) {
    ui().createConsolidateForm();
    tap(picture("smithy_hecheng.png"));
    form<ComposeForm>();
    expectGone(ofClass<ConsolidateForm>());
    // Goes back to the forge first, because the tab for strengthening tapped next is the forge's
    // own.
    tap(picture("team_duanzao.png"));
    tap(picture("smithy_qianghua.png"));
    form<StrengthForm>();
    expectGone(ofClass<ConsolidateForm>());
}

using SmithyBeginnerJourney = Journey;

TEST_F(SmithyBeginnerJourney, AMissionThatIsNotOpenYetIsOnlyNamed) {
    login(As::Beginner);
    pushBlankScreen();
    Kitbag& bag = *thePlayer().m_kitbag;
    // The plan is given to the client alone, with an itemID set here, so it can be chosen below
    // without a search in the bag.
    bag.addItem(Item::createItem(server::object({{"type", 8},
                                                 {"resID", "tz_jswq_05"},
                                                 {"itemID", "tz_jswq_05"},
                                                 {"pos", 40},
                                                 {"count", 1},
                                                 {"quality", 5}})));
    ui().showConsolidateForm()->setSelectItem("tz_jswq_05");
    tap(text("Wolf Shore"));
    expectMessage("equip08");
    tap(picture("all_queding.png"));
    // Confirming the first message leads to a second one instead of to the mission, and the forge
    // stays open beneath.
    expectMessage("checkpoint20");
    form<ConsolidateForm>();
}

}  // namespace
