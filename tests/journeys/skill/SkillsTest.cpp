/*
 * Covers the form in which crew members advance a fighting or a sailing skill: the ways in and
 * out, the order of the portrait strip, and what an advance costs and sends. open() shows the form
 * for an occupation and a kind of skill, and the other helpers read names, button states and fonts
 * from the widgets or tap cells. What is shown is compared with the crew and the bag of
 * thePlayer() and with the stuntUpgrade requests. The scroll counts, levels and names expected
 * come from the ready roles, so a change to their data reaches these tests too.
 */
#include <algorithm>

#include "Classes/Keltra.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/TaskInfo.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/skill/AdventurerItem.h"
#include "Classes/gui/scene/skill/SkillItem.h"
#include "Classes/gui/scene/smithy/ComposeForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// Two numberings stand side by side: fencer, gunner and rogue go with the fighting skills, officer
// and shipwright are compared with subOcc for the sailing ones. That is why the value 2 can occur
// twice.
constexpr int kFencer = 1;
constexpr int kGunner = 2;
constexpr int kOfficer = 3;
constexpr int kRogue = 4;
constexpr int kShipwright = 2;

class SkillJourney : public BlankScreenJourney {
protected:
    // With the default of -1 no occupation is moved to the front, and the form chooses the first
    // of the crew.
    AdvancedSkillsForm& open(int occupation = -1, bool fighting = true) {
        ui().showAdvancedSkillsForm(occupation, fighting);
        AdvancedSkillsForm& shown = form<AdvancedSkillsForm>();
        settle();
        return shown;
    }

    // Searches the current team only and throws when the name is not there, so callers can use the
    // result without a check.
    static Teammate& teammate(const std::string& name) {
        for (Teammate* each : thePlayer().currentTeam().teammates()) {
            if (each->queryStr("name") == name) return *each;
        }
        throw drive::Failure("nobody is called " + name);
    }

    /// The names in the strip, in its order.
    std::vector<std::string> strip() {
        std::vector<std::string> names;
        for (AdventurerItem* cell : all<AdventurerItem>()) {
            // A cell whose ID belongs to no teammate is left out, so the list can be shorter than
            // the row of cells.
            if (Teammate* shown = thePlayer().currentTeam().getTeamateByID(cell->m_itemId)) {
                names.push_back(shown->queryStr("name"));
            }
        }
        return names;
    }

    // The form has the fighting skill's cell first and the sailing skill's second.
    void tapSailingCell() { tap(ofClass<SkillItem>().nth(1)); }

    bool isEnabled(const drive::Target& target) {
        // A cast to a reference throws std::bad_cast for a node that is no widget, so a wrong
        // target cannot pass for a disabled button.
        return dynamic_cast<gui::Widget&>(*expect(target).node).isEnabled();
    }

    std::string fontOf(const drive::Target& target) {
        return dynamic_cast<FontText&>(*expect(target).node).getKey();
    }

    // Waits until the form is gone, so that a later form<AdvancedSkillsForm>() cannot find the one
    // just closed.
    void close() {
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<AdvancedSkillsForm>());
    }

    /// Turns the bag to the first cell that holds the item, and taps it.
    void tapBagCell(const std::string& resID) {
        // Takes the first grid on the screen, so a form with a bag has to be open before the call.
        BagGrid& grid = *all<BagGrid>().front();
        for (EquipBar* cell : grid.cells()) {
            if (cell->getItem() && cell->getItem()->queryStr("resID") == resID) {
                // The cell may be on another page, which has to be turned to before the tap can
                // reach it.
                grid.gotoPage(grid.getPageIdx(cell->m_index));
                return tap(cell);
            }
        }
        // Records the failure without ending the test, so the steps after the call still run.
        ADD_FAILURE() << "no " << resID << " in the bag";
    }
};

TEST_F(SkillJourney, EachEntranceOpensTheSkills) {
    // The screen on top is taken away first, as the button for the skills belongs to the one
    // beneath.
    desktop().popRoot();
    settle();
    tap(picture("main_jineng.png"));
    EXPECT_TRUE(form<AdvancedSkillsForm>().isFightSkill());
    close();

    ui().createComposeForm();
    tap(picture("team_jineng.png"));
    form<AdvancedSkillsForm>();
    // The form that led to the skills has to close; the day's activities and the teammate's form
    // are held to the same below.
    expectGone(ofClass<ComposeForm>());
    close();

    ui().showDayActivityForm();
    // The skills' row is near the end of the list.
    const drive::Target skillRow = ofClass<TaskInfo>().showing(text("Skill scrolls"));
    // Stops as soon as the row is in sight and after four drags at most. The pause lets the list
    // come to rest before it is looked at again. If the row never shows, the tap below has no
    // target.
    for (int drags = 0; drags < 4 && !sees(skillRow); ++drags) {
        dragBy(ofClass<TaskInfo>().nth(1), {0, 300});
        wait(0.5);
    }
    tap(picture("activity_qianwang.png").within(skillRow));
    form<AdvancedSkillsForm>();
    expectGone(ofClass<DayActivityForm>());
    close();

    // A Shipwright Scroll is for sailing skills: the shipwrights come first.
    ui().showTeammateInfoForm();
    settle();
    tapBagCell("jn_gj_1");
    tap(picture("inventory_shiyong.png"));
    AdvancedSkillsForm& sailing = form<AdvancedSkillsForm>();
    settle();
    expectGone(ofClass<TeammateInfoForm>());
    EXPECT_FALSE(sailing.isFightSkill());
    EXPECT_EQ(teammate(strip().front()).queryInt("subOcc"), kShipwright);
    // The longest occupation and the skill stay inside their places.
    const drive::Target cell = ofClass<SkillItem>().nth(1);
    const engine::Rect title = expect(text("Shipwright Skill").within(cell)).box;
    const drive::Target skillFrame = picture("all_kuang_").within(cell).nth(0);
    const engine::Rect frame = expect(skillFrame).box;
    EXPECT_LT(title.maxX(), frame.minX());
    const engine::Rect skill = expect(ofClass<FontText>().within(skillFrame)).box;
    EXPECT_LE(skill.maxX(), frame.maxX());
    shot("shipwright");
}

TEST_F(SkillJourney, TheStripShowsWholePortraitsWithNamesOfOneSizeUnderThem) {
    open();
    std::vector<int> sizes;
    for (AdventurerItem* cell : all<AdventurerItem>()) {
        // Climbs to the scroll view round the cell, whose box is the visible part of the strip.
        // The loop relies on there being such a view among the parents.
        const engine::Node* view = cell->getParent();
        while (!dynamic_cast<const gui::ScrollView*>(view)) view = view->getParent();
        const engine::Rect strip = view->worldBox();
        const engine::Rect shown = cell->worldBox().intersection(strip);
        // A portrait is either out of the strip or wholly inside, with one unit of slack: of a
        // cell 100 wide, 0.5 or 99.5 may show, but not 40.
        EXPECT_TRUE(shown.size.width < 1 || shown.size.width > cell->worldBox().size.width - 1)
            << "a slice of a portrait shows at the strip's end";
        // Cells without a teammate have no name to measure.
        if (!thePlayer().currentTeam().getTeamateByID(cell->m_itemId)) continue;
        sizes.push_back(cell->nameSize());
        for (const engine::Node* part : cell->getChildren()) {
            if (const auto* name = dynamic_cast<const FontText*>(part))
                EXPECT_LE(name->worldBox().size.width, cell->worldBox().size.width + 1) << name->shownText();
        }
    }
    // A single name would always equal itself, and an empty list has no smallest or largest
    // element.
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes));
}

TEST_F(SkillJourney, TheStripPutsTheScrollsOccupationFirstBestQualityFirst) {
    AdvancedSkillsForm& plain = open();
    std::vector<Teammate*> crew = thePlayer().currentTeam().teammates();
    // The order is falling by level and equal levels are allowed: 40, 38, 38 passes, 38, 40 does
    // not.
    EXPECT_TRUE(
        std::ranges::is_sorted(crew, std::greater(), [](Teammate* t) { return t->queryInt("level"); }));
    EXPECT_EQ(plain.selectedPID(), crew.front()->queryStr("pID"));
    EXPECT_TRUE(plain.isFightSkill());
    EXPECT_TRUE(expect<SkillItem>().isTouched()) << "the fighting skill's cell is marked";
    shot("open");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<AdvancedSkillsForm>());

    AdvancedSkillsForm& fencers = open(kFencer, true);
    const std::vector<std::string> order = strip();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "Prince Aldric") << "the fencer of the better quality";
    EXPECT_EQ(order[1], "Bram Ironside");
    // Whoever comes first in the strip is also the one chosen when the form opens.
    EXPECT_EQ(fencers.selectedPID(), teammate("Prince Aldric").queryStr("pID"));

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<AdvancedSkillsForm>());
    AdvancedSkillsForm& officers = open(kOfficer, false);
    EXPECT_FALSE(officers.isFightSkill());
    EXPECT_EQ(teammate(strip().front()).queryInt("subOcc"), kOfficer);
    shot("sailing");
}

TEST_F(SkillJourney, MissingScrollsAreBoughtWithTheAdvance) {
    // Dusty Quill's fifth level takes two Gunner Scrolls II; the bag holds one, the other costs 30 gold.
    open(kGunner, true);
    expect(text("(1/2)"));
    expect(picture("skill_jbjinjie.png"));
    expect(text("30"));
    shot("short-of-a-scroll");

    const int gold = thePlayer().queryInt("money");
    tap(picture("skill_jbjinjie.png"));
    // The whole map is compared, so a missing, changed or additional parameter fails the test.
    EXPECT_EQ(lastRequest("stuntUpgrade").params,
              (ParamMap{{"pID", teammate("Dusty Quill").queryStr("pID")}, {"type", "0"}}));
    expect(text("Lv.5 Piercing Round"));
    // Two scrolls are needed and one is held, so (2 - 1) x 30 = 30 gold is spent. The held scroll
    // and the bought one are both used up, which leaves none in the bag.
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 30);
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("jn_qs_2"), 0);
    expect(text("(0/3)"));
    expect(text("90"));  // three scrolls for the next level, none held
    // The form takes no touches while an advance is unsettled, so the flag has to be back once the
    // answer is in.
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    wait(1);
    shot("advanced");

    // The crew is loaded afresh by the new login, so the level found there was kept by the server
    // and not merely shown.
    quit();
    login(As::Veteran);
    EXPECT_EQ(teammate("Dusty Quill").queryInt("stL"), 5);
}

TEST_F(SkillJourney, AdvancingWaitsForTheLevelStopsAtTheTopAndAsksForGold) {
    open(kFencer, true);
    // Prince Aldric's ninth level needs level 45.
    expect(text("45"));
    EXPECT_FALSE(isEnabled(picture("skill_jinjie.png")));

    // His sailing skill can rise, with three officer's scrolls that are bought.
    tapSailingCell();
    EXPECT_FALSE(form<AdvancedSkillsForm>().isFightSkill());
    expect(text("(0/3)"));
    expect(picture("skill_jbjinjie.png"));

    // The second portrait is the other fencer, as the form was opened for that occupation.
    tap(ofClass<AdventurerItem>().nth(1));
    EXPECT_EQ(form<AdvancedSkillsForm>().selectedPID(), teammate("Bram Ironside").queryStr("pID"));
    EXPECT_FALSE(form<AdvancedSkillsForm>().isFightSkill()) << "the kind stays";
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<AdvancedSkillsForm>());

    // Lucky Finn's stunt is at the highest level of his quality.
    open(kRogue, true);
    EXPECT_EQ(form<AdvancedSkillsForm>().selectedPID(), teammate("Lucky Finn").queryStr("pID"));
    expect(textKey("team6"));
    EXPECT_FALSE(sees(textKey("item19")));
    EXPECT_FALSE(isEnabled(picture("skill_jinjie.png")));
    shot("highest-level");

    quit();
    // The missing scroll costs 30, so 29 gold is the largest sum that must still be refused.
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 29); });
    login(As::Veteran);
    AlertDialogManager::instance()->clear();
    pushScreen();
    open(kGunner, true);
    tap(picture("skill_jbjinjie.png"));
    expectMessage("training03");
    // The form itself refuses, without asking the server, and must remain usable afterwards.
    EXPECT_TRUE(requests("stuntUpgrade").empty());
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    // The notice about gold is cleared so that the tap in close() reaches the form.
    AlertDialogManager::instance()->clear();
    close();

    // Bram Ironside holds the Fencer Scroll that his next level takes: 29 gold are no obstacle.
    open(kFencer, true);
    tap(ofClass<AdventurerItem>().nth(1));
    expect(text("(8/1)"));
    // The count is written in the green font when the scrolls held are enough.
    EXPECT_EQ(fontOf(text("(8/1)")), "green_1");
    EXPECT_TRUE(isEnabled(picture("skill_jinjie.png")));
    EXPECT_FALSE(sees(picture("skill_jbjinjie.png")));
    shot("all-scrolls-held");
    // Counted before the advance, so that a box raised by it would show as a difference.
    const std::size_t told = messages().size();
    tap(picture("skill_jinjie.png"));
    EXPECT_EQ(lastRequest("stuntUpgrade").params,
              (ParamMap{{"pID", teammate("Bram Ironside").queryStr("pID")}, {"type", "0"}}));
    // One of the eight scrolls is spent, which leaves 7, and the level after that asks for 2.
    expect(text("(7/2)"));
    EXPECT_EQ(thePlayer().queryInt("money"), 29);
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("jn_js_1"), 7);
    EXPECT_EQ(messages().size(), told) << "no box about gold";
}

TEST_F(SkillJourney, AFailedAdvanceGivesTheFormBackOnceItIsRetried) {
    open(kGunner, true);
    // The prepared answer serves one request only. The retry gets the server's own, so the advance
    // succeeds and two requests are on record.
    answerNext("stuntUpgrade", R"({"ackMsgFlag": 13})");
    tap(picture("skill_jbjinjie.png"));
    expectMessage("internet01");
    EXPECT_FALSE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    // Confirming the notice sends the request again; until then the form stays closed to touches.
    confirm();
    expect(text("Lv.5 Piercing Round"));
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    EXPECT_EQ(requests("stuntUpgrade").size(), 2u);
}

TEST_F(SkillJourney, ARefusedAdvanceLeadsBackToTheStartScreenWithNoFormLeft) {
    open(kGunner, true);
    // The same tap with another flag ends differently: 13 above leads to a retry, 7 leads out of
    // the game once the notice is confirmed.
    answerNext("stuntUpgrade", R"({"ackMsgFlag": 7})");
    tap(picture("skill_jbjinjie.png"));
    expectMessage("internet03");
    confirm();
    settle();
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_LOGO);
    EXPECT_FALSE(sees(ofClass<AdvancedSkillsForm>()));
    // The start screen answers its button: it signs in again.
    tap(picture("login_kaishiyouxi.png"));
    settle();
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_IN_GAME);
}

TEST_F(SkillJourney, ItsButtonsLeadToTheFormationAndBack) {
    open();
    tap(picture("all_zhenxing.png"));
    expect(ofClass("FormationForm"));
    // The formation takes the place of the skills and does not lie on top of them.
    expectGone(ofClass<AdvancedSkillsForm>());
}

}  // namespace
