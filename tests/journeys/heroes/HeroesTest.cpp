/*
 * Drives the heroes' list from a blank screen and checks the items shown, the single selection,
 * the hero's card and the requests that taps send. Tests open the list with `open()`, pick an item
 * by the name it shows, tap through the driver, then read the item's own fields or the recorded
 * requests. A test that needs another login quits, logs in and pushes the screen again before it
 * reopens the list. The last test comes in through the harbour's button instead.
 */
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/Pub/HeroItem.h"
#include "Classes/gui/scene/Pub/HeroesForm.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "engine/scene/ParticleSystem.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

/// The ready role has seven of the twelve heroes, two of them on the bench.
class HeroesJourney : public BlankScreenJourney {
protected:
    void open() {
        ui().showHeroesForm();
        form<HeroesForm>();
        step();
    }

    // Gives a target to tap or search within, while `item` below gives the object whose fields a
    // test reads.
    static drive::Target itemOf(const char* name) { return ofClass<HeroItem>().showing(text(name)); }

    // Matches the text as shown and returns the first hit. It throws when nothing matches, since a
    // reference can't stand for a missing item.
    static HeroItem& item(const char* name) {
        for (HeroItem* each : all<HeroItem>()) {
            if (each->nameText->shownText() == name) return *each;
        }
        throw std::runtime_error(std::string("no item shows ") + name);
    }
};

TEST_F(HeroesJourney, TheHeroesOfTheCrewsLettersAreListedWithTheFirstSelected) {
    open();
    expect(text("7/12"));
    const std::vector<HeroItem*> items = all<HeroItem>();
    ASSERT_EQ(items.size(), 8u) << "the first page";
    const auto& pages = *all<gui::PageView>().front();
    EXPECT_EQ(pages.itemNum(), 12);
    // Eight items fill a page: index 7 is the last on page 0 and index 8 the first on page 1, so
    // only eight of the twelve exist as items here.
    EXPECT_EQ(pages.getPageIdx(7), 0);
    EXPECT_EQ(pages.getPageIdx(8), 1);
    EXPECT_EQ(items[0]->resID, "hero_gun_1");
    EXPECT_TRUE(items[0]->selected);
    EXPECT_EQ(items[4]->resID, "hero_scholar_1");
    EXPECT_EQ(items[4]->headImage->pictureName(), "recruit_wztx.png");
    // The three state pictures tell apart a hero the crew lacks (item 4), one in the team (item 0)
    // and one on the bench (item 1).
    EXPECT_EQ(items[4]->stateBtn->pictureName(), "recruit_daijiaru.png");
    EXPECT_EQ(items[0]->stateBtn->pictureName(), "recruit_yicanzhan.png");
    EXPECT_EQ(items[1]->stateBtn->pictureName(), "recruit_guidui.png");
    expect(text("Dusty Quill").within(ofClass<HeroesForm>()));
    // A name is drawn at 22 and only a name too long for its frame is scaled down to fit.
    EXPECT_EQ(items[0]->nameText->getFontSize(), 22);
    // Width times scale is the width as drawn: a name 200 wide passes only at a scale of 0.75 or
    // less.
    for (const HeroItem* item : items)
        EXPECT_LE(item->nameText->getWidth() * item->nameText->getScale(), 150);
    shot("list");

    tap(picture("recruit_yxbdi.png").within(itemOf("Sister Wren")));
    EXPECT_TRUE(item("Sister Wren").selected);
    EXPECT_FALSE(item("Dusty Quill").selected);
    expect(picture("recruit_wzbs.png"));
    shot("silhouette");
    EXPECT_FALSE(thePlayer().m_superRecruited);
}

TEST_F(HeroesJourney, AHeroWhomTheCrewLacksIsFetchedForItsCard) {
    open();
    tap(picture("recruit_yxbdi.png").within(itemOf("Sister Wren")));
    tap(picture("team_banshendi.png"));
    form<PubAdventurerInfoForm>();
    EXPECT_EQ(lastRequest("spInfo").params.at("resID"), "hero_scholar_1");
    wait(1);
    expect(text("Lv.1").within(ofClass<PubAdventurerInfoForm>()));
    expect(picture("recruit_wzbs.png").within(ofClass<PubAdventurerInfoForm>()));
    EXPECT_FALSE(sees(picture("recruit_zhaomu1.png")));
    EXPECT_FALSE(sees(picture("all_yinbi.png").within(ofClass<PubAdventurerInfoForm>())));
    shot("unowned-card");

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<PubAdventurerInfoForm>());
    // Sister Wren is still selected after the card closes, so her frame now has the selected
    // picture.
    tap(picture("recruit_yxbdixuanzhong.png"));
    tap(picture("team_banshendi.png"));
    expect(ofClass<PubAdventurerInfoForm>());
    EXPECT_EQ(requests("spInfo").size(), 2u) << "every tap asks again";
}

TEST_F(HeroesJourney, AnOwnedHeroShowsItsOwnCardWithoutAsking) {
    open();
    tap(picture("team_banshendi.png"));
    form<PubAdventurerInfoForm>();
    wait(1);
    EXPECT_TRUE(requests("spInfo").empty());
    expect(text("Dusty Quill").within(ofClass<PubAdventurerInfoForm>()));
    // Read from the role, so the test holds whatever level the hero has.
    const int level = thePlayer().m_team->getTeamateByResID("hero_gun_1")->queryInt("level");
    expect(text("Lv." + std::to_string(level)).within(ofClass<PubAdventurerInfoForm>()));
    shot("owned-card");
}

TEST_F(HeroesJourney, ANewHeroShinesUntilItsItemIsFirstSelected) {
    open();
    // Item 0 starts out selected, so an item not yet selected is needed to test a first selection.
    HeroItem& item = *all<HeroItem>().at(1);
    Teammate* hero = thePlayer().m_team->getTeamateByResID(item.resID);
    ASSERT_NE(hero, nullptr);
    hero->m_isSuper = true;
    item.runNewHeroAction();
    ASSERT_TRUE(item.newHeroParticle);
    // Looks the particle up at each call, so it also follows one that `runNewHeroAction` starts
    // later.
    const auto at = [&item] { return item.newHeroParticle->getPosition(); };
    EXPECT_FLOAT_EQ(at().x, 27);
    EXPECT_FLOAT_EQ(at().y, 43);
    step();
    // Taken after a step, away from the starting point. No frame runs until the taps below, so the
    // offsets can be compared exactly.
    const Vec2 circling = at();

    // Selecting moves the particle with the head, once; a particle started on a selected item stands there.
    item.setClick(true);
    // The repeated call must add nothing: the shift stays 8 and 9, not 16 and 18.
    item.setClick(true);
    EXPECT_FLOAT_EQ(at().x, circling.x + 8);
    EXPECT_FLOAT_EQ(at().y, circling.y + 9);
    item.setClick(false);
    EXPECT_FLOAT_EQ(at().x, circling.x);
    EXPECT_FLOAT_EQ(at().y, circling.y);
    item.setClick(true);
    item.runNewHeroAction();
    // The start of 27, 43 plus the selection's shift of 8, 9.
    EXPECT_FLOAT_EQ(at().x, 35);
    EXPECT_FLOAT_EQ(at().y, 52);
    item.setClick(false);

    // While visiting, a selection leaves it shining; the first selection of one's own ends it.
    thePlayer().m_openInteractModel = true;
    tap(item.frameBtn);
    EXPECT_TRUE(item.newHeroParticle);
    EXPECT_TRUE(hero->m_isSuper);
    thePlayer().m_openInteractModel = false;
    // The visiting tap left the item selected, so the selection has to move away before it can be
    // selected anew.
    tap(all<HeroItem>().at(0)->frameBtn);  // another item first
    tap(item.frameBtn);
    EXPECT_TRUE(item.selected);
    EXPECT_FALSE(item.newHeroParticle);
    EXPECT_FALSE(hero->m_isSuper);
}

TEST_F(HeroesJourney, AHeroOnTheBenchComesBackWhileThereIsRoom) {
    open();
    tap(picture("recruit_guidui.png").within(itemOf("Mara Flint")));
    EXPECT_EQ(lastRequest("rank").params.at("type"), "1");
    expectMessage("team05");
    EXPECT_TRUE(item("Mara Flint").selected);
    EXPECT_EQ(item("Mara Flint").stateBtn->pictureName(), "recruit_yicanzhan.png");
    shot("back-in-team");

    // Five of the seven heroes were in the team and Mara Flint made six, so Whisper finds no room.
    // The refusal comes without a second `rank` request.
    tap(picture("recruit_guidui.png").within(itemOf("Whisper")));
    const gui::GBEventMessageBoxArg full = expectMessage("team04");
    EXPECT_EQ(full.styles.at("*tag1*").text, "Whisper");
    EXPECT_EQ(requests("rank").size(), 1u);
    expect(text("7/12"));

    tap(picture("team_zhaomuzi.png"));
    expectGone(ofClass<HeroesForm>());
    form<PubForm>();

    // A fresh login shows that the change outlives the form and the session.
    quit();
    login(As::Veteran);
    pushScreen();
    open();
    EXPECT_EQ(item("Mara Flint").stateBtn->pictureName(), "recruit_yicanzhan.png");
}

TEST_F(HeroesJourney, ACrewWithoutHeroesListsNobodyAndHasNothingToShow) {
    quit();
    login(As::Beginner);
    pushScreen();
    open();
    expect(text("0/0"));
    EXPECT_TRUE(all<HeroItem>().empty());
    expect(text(tr("item398")).within(ofClass<HeroesForm>()));  // where to find nobody
    tap(picture("team_banshendi.png"));
    // Leaves time for a late request or card to turn up before both are ruled out.
    wait(0.5);
    EXPECT_TRUE(requests("spInfo").empty());
    EXPECT_FALSE(sees(ofClass<PubAdventurerInfoForm>()));
    shot("empty");
}

using HeroesFromHarbourJourney = HomeJourney;

TEST_F(HeroesFromHarbourJourney, TheHarbourOpensTheListWhichCountsTheNewHeroAsSeen) {
    arrive(As::Veteran);
    // Set after arrival, so that opening the list is what has to clear it.
    thePlayer().m_superRecruited = true;
    tap(picture("main_yingxiongbei.png"));
    form<HeroesForm>();
    EXPECT_FALSE(thePlayer().m_superRecruited);
    tap(picture("login_cha.png"));
    expectGone(ofClass<HeroesForm>());
}

}  // namespace
