#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/skill/AdventurerItem.h"
#include "Classes/gui/scene/skill/SkillItem.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

constexpr int kFencer = 1;
constexpr int kGunner = 2;
constexpr int kOfficer = 3;
constexpr int kRogue = 4;

class SkillJourney : public BlankScreenJourney {
protected:
    AdvancedSkillsForm& open(int occupation = -1, bool fighting = true) {
        ui().showAdvancedSkillsForm(occupation, fighting);
        AdvancedSkillsForm& shown = form<AdvancedSkillsForm>();
        settle();
        return shown;
    }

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
            if (Teammate* shown = thePlayer().currentTeam().getTeamateByID(cell->m_itemId)) {
                names.push_back(shown->queryStr("name"));
            }
        }
        return names;
    }

    void tapSailingCell() { tap(ofClass<SkillItem>().nth(1)); }

    bool isEnabled(const drive::Target& target) {
        return dynamic_cast<gui::Widget&>(*expect(target).node).isEnabled();
    }
};

TEST_F(SkillJourney, TheStripPutsTheScrollsOccupationFirstBestQualityFirst) {
    AdvancedSkillsForm& plain = open();
    std::vector<Teammate*> crew = thePlayer().currentTeam().teammates();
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
    EXPECT_EQ(lastRequest("stuntUpgrade").params,
              (ParamMap{{"pID", teammate("Dusty Quill").queryStr("pID")}, {"type", "0"}}));
    expect(text("Lv.5 Piercing Round"));
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 30);
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("jn_qs_2"), 0);
    expect(text("(0/3)"));
    expect(text("90"));  // three scrolls for the next level, none held
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    wait(1);
    shot("advanced");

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
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Gold, 29); });
    login(As::Veteran);
    AlertDialogManager::instance()->clear();
    pushScreen();
    open(kGunner, true);
    tap(picture("skill_jbjinjie.png"));
    expectMessage("training03");
    EXPECT_TRUE(requests("stuntUpgrade").empty());
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
}

TEST_F(SkillJourney, AFailedAdvanceGivesTheFormBackOnceItIsRetried) {
    open(kGunner, true);
    answerNext("stuntUpgrade", R"({"ackMsgFlag": 13})");
    tap(picture("skill_jbjinjie.png"));
    expectMessage("internet01");
    EXPECT_FALSE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    confirm();
    expect(text("Lv.5 Piercing Round"));
    EXPECT_TRUE(form<AdvancedSkillsForm>().m_bTouchEnabled);
    EXPECT_EQ(requests("stuntUpgrade").size(), 2u);
}

TEST_F(SkillJourney, ItsButtonsLeadToTheFormationAndBack) {
    open();
    tap(picture("all_zhenxing.png"));
    expect(ofClass("FormationForm"));
    expectGone(ofClass<AdvancedSkillsForm>());
}

}  // namespace
