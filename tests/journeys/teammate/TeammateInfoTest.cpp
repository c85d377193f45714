/*
 * Plays the teammate form through the running game in its two modes, bag and rank-up: taps, drags
 * and swipes go in, then the screen, the requests sent and the player's model are compared. The
 * fixture's helpers search the live screen on every call, so they follow page turns but need the
 * form to be open first. Journeys that alter the stored role do it with editRole, then quit, log
 * in and push a screen before they open the form. Quitting and logging in also serves at the end
 * of several journeys to show that the server kept a change. What has to survive a login or a
 * dismissal is carried across as an ID string, not as a pointer.
 */
#include "Classes/entity/Adventurer.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/cultivation/TrainForm.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/smithy/ComposeForm.h"
#include "Classes/gui/scene/smithy/ConsolidateForm.h"
#include "Classes/gui/scene/smithy/EquipReelItem.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/task/TaskNavigation.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"
#include "Classes/gui/scene/teamlist/TeamItem.h"
#include "Classes/gui/scene/teammate/TeamPanel.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "engine/scene/Director.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TeammateJourney : public BlankScreenJourney {
protected:
    // With no teammate given, the form chooses one itself, and the journeys expect the first in
    // TeammateSort order. The form is fetched after settling, and the reference is only good while
    // that form stays open.
    TeammateInfoForm& openBag(Teammate* shown = nullptr) {
        ui().showTeammateInfoForm(shown);
        settle();
        return form<TeammateInfoForm>();
    }

    /// Opens the crew list over what is shown, dismisses the teammate of that name there and closes the list.
    void dismissOnTheCrewList(const std::string& name) {
        ui().showTeamForm();
        wait(0.5);
        // Several rows can carry the same button picture, so the search is confined to the row
        // that shows the name.
        tap(picture("team_jiegu.png").within(ofClass<TeamItem>().showing(text(name))));
        confirm();
        // The list is closed only after the message of a dismissal that went through; closing it
        // earlier could put the card back before the teammate has left.
        expectMessage("team17");
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<TeamForm>());
    }

    // The false asks for rank-up instead of the bag, so isPackage() is false on the form returned.
    // A resID picks the teammate to show; an empty one leaves the choice to the form.
    TeammateInfoForm& openUpgrade(const std::string& resID = "") {
        ui().showWarehouseForm(false, resID);
        settle();
        return form<TeammateInfoForm>();
    }

    static Team& team() { return *thePlayer().m_team; }
    // Asks the form anew each time, so the answer changes with a page turn or a dismissal. Keep
    // the pointer in a local if the same teammate is meant later.
    Teammate* shown() { return form<TeammateInfoForm>().shownTeammate(); }
    // Needs the form open in bag mode: front() of an empty list is undefined.
    static BagGrid& grid() { return *all<BagGrid>().front(); }
    // The bag grid is a PageView too, so the first page view that is not a BagGrid is the one that
    // turns through the teammates. Null if there is none.
    static gui::PageView* teamPages() {
        for (gui::PageView* view : all<gui::PageView>()) {
            if (!dynamic_cast<BagGrid*>(view)) return view;
        }
        return nullptr;
    }
    /// Closes the detail panel, as a tap beside everything does.
    void tapBeside() { tap(Vec2{480, 330}); }

    /// The bag cell of the first item of that kind, turned to.
    EquipBar* cellOf(const std::string& resID) {
        for (EquipBar* cell : grid().cells()) {
            // Empty cells hold a null item and are passed over before the kind is compared.
            if (cell->getItem() && cell->getItem()->queryStr("resID") == resID) {
                // A tap lands on what is on the screen, so the page of the cell is brought up
                // before the cell is handed out.
                grid().gotoPage(grid().getPageIdx(cell->m_index));
                return cell;
            }
        }
        // The failure is recorded without ending the journey, and the caller goes on with null;
        // assert on the result where it is used directly.
        ADD_FAILURE() << "no " << resID << " in the bag";
        return nullptr;
    }

    /// The slot of the teammate's panel: 0 weapon to 3 boots.
    EquipBar* slot(int index) {
        // Panels of several teammates can be on the screen at once, each with a slot of this
        // index, so the panel's teammate has to match the one shown. Bag cells drop out because
        // their parent is no TeamPanel. Null if nothing matches.
        for (EquipBar* each : all<EquipBar>()) {
            auto* panel = dynamic_cast<TeamPanel*>(each->getParent());
            if (panel && panel->teammate() == shown() && each->m_index == index) return each;
        }
        return nullptr;
    }

    // A negative dx moves the finger left and turns to the next page, a positive one turns back.
    // The stroke lies evenly about the middle: with dx = -300 it runs from 150 right of the centre
    // to 150 left of it, 40 above the lower edge.
    void swipe(gui::Widget* view, float dx) {
        const Rect box = view->boundingBoxToScene();
        const Vec2 from{box.centre().x - dx / 2, box.minY() + 40};
        drag({from, from + Vec2{dx / 4, 0}, from + Vec2{dx / 2, 0}, from + Vec2{dx, 0}});
        wait(0.5);
    }

    /// A worn or carried piece of a kind that the shown teammate can wear.
    std::string weaponFor(int tier) {
        // Occupations count from 1 and the array from 0: occupation 1 with tier 4 gives "jswq_04".
        // An occupation outside 1 to 4 would read beyond the array.
        const char* kinds[] = {"jswq", "qswq", "xzwq", "hzwq"};
        return std::string(kinds[shown()->queryInt("occ") - 1]) + "_0" + std::to_string(tier);
    }
};

// Three ways in, each with its own rule for whom to show: the home button takes the first in
// sorted order, the harbour the first of the team's own list, and the crew list the teammate of
// the tapped row.
TEST_F(TeammateJourney, TheBagOpensFromHomeAndTheTeamOnTheRightTeammate) {
    desktop().popRoot();
    settle();
    // The bag is further along the bar of feature buttons.
    dragBy(picture("main_renwu.png"), {-400, 0});
    wait(0.5);
    tap(picture("main_cangku.png"));
    form<TeammateInfoForm>();
    std::vector<Teammate*> crew = team().teammates();
    // The sort has to be stable: teammates that compare equal keep the team's order, otherwise the
    // expected pointer could be a different one of equal standing.
    std::ranges::stable_sort(crew, TeammateSort{});
    EXPECT_EQ(shown(), crew.front());
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());

    // Sent to the bag from elsewhere on the harbour, the form opens on the first of the team as it stands.
    Teammate* first = team().teammates().front();
    // The first of the list could also be the first in sorted order. The lowered level parts the
    // two, so the check can tell which rule the form followed.
    first->m_json["level"] = 1;  // last in the screen's own order
    ui().showFirstTeammateInfoForm();
    settle();
    EXPECT_EQ(shown(), first);
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());

    ui().showTeamForm();
    wait(0.5);
    // The row and its teammate are read before the tap, because the tap closes the list they
    // belong to.
    TeamItem* row = all<TeamItem>()[2];
    Teammate* tapped = row->getPerson();
    tap(row);
    form<TeammateInfoForm>();
    EXPECT_EQ(shown(), tapped);
    expectGone(ofClass<TeamForm>());
}

TEST_F(TeammateJourney, ATaskOfCultivationOpensTheBagWithCultivationAbove) {
    goToTask("quest_fz_12", WorldMap::KeepIfShown);  // what its go button does
    expect(ofClass<TrainForm>());
    settle();
    std::vector<Teammate*> crew = team().teammates();
    std::ranges::stable_sort(crew, TeammateSort{});
    // Cultivation lies over exactly one bag form; a second one beneath would mean that the task
    // had opened it twice.
    EXPECT_EQ(all<TeammateInfoForm>().size(), 1u);
    EXPECT_EQ(form<TeammateInfoForm>().shownTeammate(), crew.front());
}

TEST_F(TeammateJourney, AnEmptyTeamOpensNothing) {
    // Ranks of 0 take them out of the team without removing them from the crew, so neither way of
    // opening finds anyone to show and both return null instead of a form.
    for (Teammate* teammate : team().teammates()) teammate->setRanks(0);
    EXPECT_EQ(ui().showWarehouseForm(true, ""), nullptr);
    expectMessageText(tr("item95"));
    EXPECT_EQ(ui().showTeammateInfoForm(), nullptr);
}

TEST_F(TeammateJourney, SwipesGoRoundTheTeamAndTheBag) {
    TeammateInfoForm& info = openBag();
    std::vector<Teammate*> crew = team().teammates();
    std::ranges::stable_sort(crew, TeammateSort{});
    // Two page views are open and their order in the list is not relied on: whichever is not the
    // bag grid turns the teammates.
    auto* pages =
        all<gui::PageView>().front() == &grid() ? all<gui::PageView>()[1] : all<gui::PageView>().front();
    swipe(pages, -300);
    EXPECT_EQ(info.shownTeammate(), crew[1]);
    // From crew[1] the first swipe goes back to crew[0], and the second passes the front and comes
    // round to the last.
    swipe(pages, 300);
    swipe(pages, 300);
    EXPECT_EQ(info.shownTeammate(), crew.back());
    shot("swiped");

    swipe(&grid(), 300);  // back from the first page
    EXPECT_EQ(grid().getCurPage(), grid().getLastPage());
    shot("locked-cells");
    // Forward from the last page comes round to page 0, the counterpart of the step before.
    swipe(&grid(), -300);
    EXPECT_EQ(grid().getCurPage(), 0);
}

// A teammate's words read at the size of their neighbours: the row under the portrait shrinks as a whole to
// fit before the growth badge, and a long skill name takes two lines before it shrinks much.
TEST_F(TeammateJourney, ThePanelsWordsKeepTheSizeOfTheirNeighbours) {
    // The form is opened and closed once per teammate, so each one is laid out anew, with words of
    // different lengths.
    for (Teammate* teammate : team().teammates()) {
        openBag(teammate);
        SCOPED_TRACE(teammate->queryStr("name"));
        // Neighbouring pages can carry the same words, such as an equal occupation or value, so
        // the search is bound to the panel whose teammate is the shown one.
        const auto panel = drive::where("the shown panel", [this](const drive::Sight& sight) {
            const auto* shownPanel = dynamic_cast<TeamPanel*>(sight.node);
            return shownPanel && shownPanel->teammate() == shown();
        });
        // Gives the place of the words on the shown panel; words that are not found fail inside
        // expect, under the teammate's name from the trace.
        const auto box = [this, &panel](const std::string& words) {
            return expect(text(words).within(panel)).box;
        };
        const Rect occupation = box(Adventurer::getOcc(teammate->queryInt("occ")));
        const Rect subOccupation = box(Adventurer::getSubOcc(teammate->queryInt("subOcc")));
        const Rect might = box(tr("item7") + " " + std::to_string(teammate->queryInt("fValue")));
        const Rect badge = expect(picture("all_chengzhang.png").within(panel)).box;
        // Equal heights, to within 1, show that the row shrank as a whole and no single word was
        // scaled by itself.
        EXPECT_NEAR(subOccupation.size.height, occupation.size.height, 1);
        EXPECT_NEAR(might.size.height, occupation.size.height, 1);
        // From left to right: occupation, sub-occupation, might, growth badge. Each must end
        // before the next begins, so a long word cannot run under its neighbour.
        EXPECT_LE(occupation.maxX(), subOccupation.minX());
        EXPECT_LE(subOccupation.maxX(), might.minX());
        EXPECT_LE(might.maxX(), badge.minX());

        const float valueHeight = box(std::to_string(teammate->queryInt("hp"))).size.height;
        const std::string subOcc = std::to_string(teammate->queryInt("subOcc"));
        // The two names come from different tables: the teammate's own stunt from the skill table,
        // the other skill from the row of the sub-occupation.
        for (const std::string& skill :
             {json::asString(tables().skillBuff(), teammate->queryStr("stunt"), "name"),
              json::asString(tables().subOcc(), subOcc, "skillName")}) {
            // The value beside it is the measure: where that is 20 high, the skill name must be at
            // least 17.
            EXPECT_GE(box(skill).size.height, 0.85f * valueHeight) << skill;
        }
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<TeammateInfoForm>());
    }
}

// Follows one weapon through button and drag: on and off by button, on and off by drag, then an
// empty slot filled by buying. The steps build on each other, and the request count further down
// depends on their order.
TEST_F(TeammateJourney, PiecesGoOnAndOffByButtonAndByDrag) {
    openBag();
    Teammate& wearer = *shown();
    const std::string better = weaponFor(4);
    // The later steps count on a wearer of occupation 1, for whom weaponFor(4) is "jswq_04".
    ASSERT_EQ(wearer.queryInt("occ"), 1) << better;
    // The ID of this very piece, not its kind: the bag may hold others of the same kind, and the
    // check below must find the one that was replaced.
    const std::string before = wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("itemID");
    const int strength = wearer.queryInt("str");

    tap(cellOf(better));
    shot("piece");
    tap(picture("team_zhuangbei.png"));
    EXPECT_EQ(lastRequest("equipPut").params.at("type"), "1");
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("resID"), better);
    // Putting a piece on a filled slot is an exchange: the old weapon has to turn up in the bag.
    EXPECT_NE(thePlayer().m_kitbag->getKitbagItem(before, "itemID"), nullptr);
    EXPECT_EQ(slot(0)->getItem()->queryStr("resID"), better);
    EXPECT_NE(wearer.queryInt("str"), strength);

    tap(slot(0));
    shot("worn");
    tap(picture("all_xiexia.png"));
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON), nullptr);
    EXPECT_EQ(slot(0)->getItem(), nullptr);
    EXPECT_NE(thePlayer().m_kitbag->getEquipItemByResID(better), nullptr);

    drag(cellOf(better), teamPages());
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("resID"), better);
    // No icon follows a worn piece: it stays in its slot until the drop takes it off.
    const std::string icon = json::asString(tables().item(), better, "iconPath");
    // Counts the pictures of the weapon whose parent is no EquipBar. An icon carried along under
    // the finger would be one of these.
    const auto iconsOutsideSlots = [&] {
        return std::ranges::count_if(picture(icon).find(), [](const drive::Sight& sight) {
            return !dynamic_cast<EquipBar*>(sight.node->getParent());
        });
    };
    const Vec2 from = slot(0)->boundingBoxToScene().centre();
    const Vec2 to = grid().boundingBoxToScene().centre();
    // The touch is played by hand here instead of with drag(), because the screen has to be looked
    // at between the last move and the release.
    engine::Input& hand = engine::Director::instance().input();
    hand.touchDown(from);
    // Adding 0.1f repeatedly is not exact, so the last move may fall a little short of the target;
    // touchUp() is given the exact point.
    for (float share = 0.1f; share <= 1.0f; share += 0.1f) {
        step();
        hand.touchMove(from + (to - from) * share);
    }
    // One more frame lets the last move take effect before the pictures are counted.
    step();
    EXPECT_EQ(iconsOutsideSlots(), 0);
    EXPECT_TRUE(sees(picture(icon).within(ofClass<TeamPanel>())));
    hand.touchUp(to);
    settle();
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON), nullptr);
    // Four so far: on and off by button, on and off by drag. The purchase below goes out under
    // another command.
    EXPECT_EQ(requests("equipPut").size(), 4u);

    // An empty slot offers its plainest piece.
    tap(slot(0));
    tap(picture("all_goumai.png"));
    EXPECT_EQ(lastRequest("shoppingEquip").params.at("pID"), wearer.queryStr("pID"));
    EXPECT_NE(wearer.getEquipItem(ITEM_TYPE_WEAPON), nullptr);
    // Compares pointers: the slot must show the very piece the teammate wears, not a similar one.
    EXPECT_EQ(slot(0)->getItem(), wearer.getEquipItem(ITEM_TYPE_WEAPON));
    shot("bought");

    // Both IDs are copied out before quitting, as the objects of this login are not to be used
    // after the next one.
    const std::string worn = wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("itemID");
    const std::string pID = wearer.queryStr("pID");
    quit();
    login(As::Veteran);
    EXPECT_EQ(team().getTeamateByID(pID)->getEquipItem(ITEM_TYPE_WEAPON)->queryStr("itemID"), worn);
    // The purchase must not have touched the better weapon, which was taken off earlier and still
    // lies in the bag.
    EXPECT_NE(thePlayer().m_kitbag->getEquipItemByResID(better), nullptr);
}

// A reply that comes once another teammate is shown moves the piece of the one who asked.
TEST_F(TeammateJourney, APieceMovesOnTheTeammateWhoAskedWhoeverIsShownWhenTheReplyComes) {
    openBag();
    Teammate& wearer = *shown();
    const std::string wearerID = wearer.queryStr("pID");
    const std::string better = weaponFor(4);
    const std::string piece = wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("itemID");
    Teammate* other = nullptr;
    // There is no break, so the last armed teammate other than the wearer is taken. Being armed
    // matters: a reply applied to the wrong one would then show as a missing weapon.
    for (Teammate* each : team().teammates()) {
        if (each != &wearer && each->getEquipItem(ITEM_TYPE_WEAPON)) other = each;
    }
    ASSERT_NE(other, nullptr);
    // Lists the worn weapon's ID by teammate, "" for an empty hand. The wearer is left out because
    // that entry changes on purpose; any other difference between two such maps is a piece moved
    // on the wrong teammate.
    const auto weapons = [&] {
        std::map<std::string, std::string> worn;
        for (const Teammate* each : team().teammates()) {
            const EquipItem* weapon = each->getEquipItem(ITEM_TYPE_WEAPON);
            worn[each->queryStr("pID")] = weapon ? weapon->queryStr("itemID") : "";
        }
        worn.erase(wearerID);
        return worn;
    };
    const auto others = weapons();
    // The drop sends the request, and the other teammate is shown before its reply.
    const auto dropAndTurn = [&](const Vec2 from, const Vec2 to) {
        // Holds the reply back, so that the change of teammate below happens between request and
        // reply.
        tamper({.command = "equipPut", .delay = 1});
        engine::Input& hand = engine::Director::instance().input();
        hand.touchDown(from);
        for (float share = 0.1f; share <= 1.0f; share += 0.1f) {
            step();
            hand.touchMove(from + (to - from) * share);
        }
        hand.touchUp(to);
        // The release needs one frame to be dealt with while the wearer is still shown. Only then
        // is the other teammate brought up, and settling lets the delayed reply come in.
        step();
        form<TeammateInfoForm>().setTeamateInfo(other);
        settle();
    };

    dropAndTurn(slot(0)->boundingBoxToScene().centre(), grid().boundingBoxToScene().centre());
    // Without this the checks below would prove nothing: the reply must have found another
    // teammate on the screen.
    ASSERT_EQ(shown(), other);
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON), nullptr);
    EXPECT_NE(thePlayer().m_kitbag->getKitbagItem(piece, "itemID"), nullptr);
    EXPECT_EQ(weapons(), others);
    // The panel in view belongs to the other teammate, whose slot must still show its own weapon
    // and not be emptied by the wearer's reply.
    EXPECT_EQ(slot(0)->getItem(), other->getEquipItem(ITEM_TYPE_WEAPON));

    // Back to the wearer for the opposite direction, from the bag to the panel. The cell and the
    // pages are looked up again after the turn.
    form<TeammateInfoForm>().setTeamateInfo(&wearer);
    dropAndTurn(cellOf(better)->boundingBoxToScene().centre(), teamPages()->boundingBoxToScene().centre());
    // Stops here if nothing is worn, since the next line reads through the pointer.
    ASSERT_NE(wearer.getEquipItem(ITEM_TYPE_WEAPON), nullptr);
    EXPECT_EQ(wearer.getEquipItem(ITEM_TYPE_WEAPON)->queryStr("resID"), better);
    EXPECT_EQ(weapons(), others);

    // The server agrees.
    quit();
    login(As::Veteran);
    EXPECT_EQ(weapons(), others);
    EXPECT_EQ(team().getTeamateByID(wearerID)->getEquipItem(ITEM_TYPE_WEAPON)->queryStr("resID"), better);
}

// The reasons have a rank: a wrong occupation is told before a level that is too low, each with
// its own message.
TEST_F(TeammateJourney, WhatCannotBeWornIsRefusedOnTheScreen) {
    openBag();
    const int occupation = shown()->queryInt("occ");
    // A weapon of another occupation is refused for that, even where the level is also too low.
    tap(cellOf(occupation == 1 ? "qswq_05" : "jswq_04"));
    tap(picture("team_zhuangbei.png"));
    expectMessage("team11");
    shown()->m_json["level"] = 29;  // a weapon of the fourth tier asks for level 30
    tap(cellOf(weaponFor(4)));
    tap(picture("team_zhuangbei.png"));
    expectMessage("team10");
    // Both refusals come from checks on the client, so the server must not have been asked.
    EXPECT_TRUE(requests("equipPut").empty());
}

TEST_F(TeammateJourney, AFullBagTakesNothingOff) {
    // The stored role is changed, not the running one, so the full bag is only there after the new
    // login.
    editRole(As::Veteran, [](server::Command& command) {
        server::Bag bag(command);
        // Were the primer left in, the server would find the bag full one cell before the screen
        // does, and the screen would still see room for the piece.
        bag.take("hc_js_2");  // a primer's cell is not counted on the screen
        while (bag.freeCells() > 0) bag.add("jswq_01");
    });
    quit();
    login(As::Veteran);
    pushScreen();
    openBag();
    tap(slot(1));
    tap(picture("all_xiexia.png"));
    expectMessage("team12");
    // Dragging must run into the same check as the button.
    drag(slot(1), all<BagGrid>().front());
    expectMessage("team12");
    EXPECT_TRUE(requests("equipPut").empty());
    EXPECT_NE(slot(1)->getItem(), nullptr);

    // Nor can a teammate who wears anything be fired or sent ashore.
    const bool hero = shown()->queryInt("isSuper") == 1;
    // The button and the message depend on isSuper: a hero is sent ashore and anyone else is
    // dismissed. Both are refused here because the worn pieces would have nowhere to go.
    tap(picture(hero ? "team_lidui.png" : "team_jiegu.png"));
    expectMessage(hero ? "team06" : "team16");
    EXPECT_TRUE(requests("fire").empty());
    EXPECT_TRUE(requests("rank").empty());
}

TEST_F(TeammateJourney, LockedCellsAreBoughtUpToTheOneTapped) {
    openBag();
    Warehouse& store = *thePlayer().m_warehouse;
    const int open = store.m_wareMaxCount;
    // Cells count from 0, so with 64 open the first locked one is index 64. Index 65 is the
    // second, and tapping it offers both.
    grid().gotoPage(grid().getPageIdx(open + 1));
    tap(grid().cell(open + 1));
    const auto offer = expectMessage("inventory01");
    // The price below depends on how many cells are open, so a changed role stops here and not at
    // a puzzling sum.
    ASSERT_EQ(open, 64);
    // The first cell costs 202 and the second 206, which makes 408 for the two.
    EXPECT_EQ(offer.styles.at("*tag1*").text, "408");  // 4 x (64 - 14) + 2, and 4 more for the next
    EXPECT_EQ(offer.styles.at("*tag2*").text, "2");
    shot("offer");
    cancel();
    EXPECT_TRUE(requests("addCell").empty());

    // The first locked cell this time, so a single one is asked for.
    tap(grid().cell(open));
    confirm();
    expectMessage("inventory02");
    EXPECT_EQ(lastRequest("addCell").params, (ParamMap{{"count", "1"}, {"type", "0"}}));
    EXPECT_EQ(store.m_wareMaxCount, open + 1);
    // The count in the model is right at once; the lock on the cell is looked at only after this
    // wait.
    wait(1.5);
    EXPECT_FALSE(grid().cell(open)->isLocked());
    expect(text(std::to_string(store.getUseCount()) + "/" + std::to_string(open + 1)));

    quit();
    login(As::Veteran);
    EXPECT_EQ(thePlayer().m_warehouse->m_wareMaxCount, open + 1);
}

TEST_F(TeammateJourney, SortingTurnsBackToTheFirstPageAndSellingEmptiesTheCell) {
    openBag();
    EquipBar* flag = cellOf("ZQ");
    // The index is kept because the same place is looked at twice more: empty after the sale,
    // filled again after sorting.
    const int pos = flag->m_index;
    tap(flag);
    tap(picture("inventory_bianmai.png"));
    expectMessage("inventory08");
    EXPECT_EQ(grid().cell(pos)->getItem(), nullptr);

    // Turns away first; on page 0 the return to the first page could not be seen.
    grid().gotoPage(2);
    tap(picture("team_zhengli.png"));
    wait(0.5);
    EXPECT_EQ(lastRequest("kitbagSort").params.at("type"), "0");
    EXPECT_EQ(grid().getCurPage(), 0);
    EXPECT_NE(grid().cell(pos)->getItem(), nullptr);  // the gap is closed
}

// The panel of a sold piece must not put it on, not even for a tap in the very frame after the sale.
TEST_F(TeammateJourney, ASoldPieceIsNotPutOnByATapRightAfterTheSale) {
    openBag();
    std::string wearable;
    for (EquipBar* cell : grid().cells()) {
        const Item* item = cell->getItem();
        const int type = item ? item->queryInt("type") : 0;
        // Takes the first piece of armour that the shown teammate's level allows. Weapons are left
        // out because they can be refused for the occupation as well, and then no request would
        // prove nothing.
        if (wearable.empty() && type > ITEM_TYPE_WEAPON && type <= ITEM_TYPE_FOOT_ARMOR &&
            json::asInt(*item->m_config, "level") <= shown()->queryInt("level")) {
            wearable = item->queryStr("resID");
        }
    }
    ASSERT_FALSE(wearable.empty());
    EquipBar* piece = cellOf(wearable);
    ASSERT_NE(piece, nullptr);
    tap(piece);
    // The place of the button is noted while it is there. After the sale the picture may be gone,
    // and looking for it would fail instead of tapping where it was.
    const Vec2 putOn = expect(picture("team_zhuangbei.png")).box.centre();
    tap(picture("inventory_bianmai.png"));
    expectMessage("inventory08");
    tap(putOn);
    EXPECT_THAT(requests("equipPut"), testing::IsEmpty());
}

TEST_F(TeammateJourney, EachUsableKindIsCheckedAndUsed) {
    openBag();
    // Used at once.
    for (const char* resID : {"TJ", "ZQ", "LB_40", "tryvip_6"}) {
        // Closes the panel that the item before may have left open, so that the button found next
        // belongs to this item.
        tapBeside();
        EquipBar* cell = cellOf(resID);
        // Read before use: the request names the cell by its position in the bag, and the cell may
        // be empty afterwards.
        const int pos = cell->m_index;
        tap(cell);
        tap(picture("inventory_shiyong.png"));
        EXPECT_EQ(lastRequest("useProperty").params.at("pos"), std::to_string(pos)) << resID;
    }
    // The last of a stack leaves its cell empty, the VIP trial's too.
    EXPECT_EQ(grid().cell(std::stoi(lastRequest("useProperty").params.at("pos")))->getItem(), nullptr);
    // With the item used up, its panel must have gone as well, or the button could be pressed for
    // nothing.
    EXPECT_FALSE(sees(picture("inventory_shiyong.png")));
    // Refused on the screen: a pass below the VIP level, a meal for a crew at full power.
    const size_t used = requests("useProperty").size();
    tapBeside();
    tap(cellOf("freevip_1"));
    tap(picture("inventory_shiyong.png"));
    expectMessage("inventory34");
    tapBeside();
    tap(cellOf("BJ_power"));
    tap(picture("inventory_shiyong.png"));
    expectMessage("main03");
    // The count is unchanged since before the two refusals, so neither was sent.
    EXPECT_EQ(requests("useProperty").size(), used);

    tapBeside();
    tap(cellOf("YQH_B"));
    tap(picture("inventory_shiyong.png"));
    // This item needs room in the team: with a free place one more request goes out, with a full
    // team none.
    EXPECT_EQ(requests("useProperty").size(), used + (team().m_inTeamCount < team().m_rank1MaxCount ? 1 : 0));

    // A scroll leads to the skills of its occupation, in place of the bag.
    tapBeside();
    tap(cellOf("jn_js_1"));
    tap(picture("inventory_shiyong.png"));
    expect(ofClass<AdvancedSkillsForm>());
    expectGone(ofClass<TeammateInfoForm>());
}

TEST_F(TeammateJourney, APlanOpensTheForgeAboveAndAPrimerTheCompositionInstead) {
    // A second primer, which the composition lists after the first.
    editRole(As::Veteran, [](server::Command& command) { server::Bag(command).add("hc_gj_2"); });
    // The added primer is in the stored role, so only a new login brings it into the bag.
    quit();
    login(As::Veteran);
    pushScreen();
    TeammateInfoForm& info = openBag();
    tap(cellOf("tz_jswq_05"));
    tap(picture("inventory_shiyong.png"));
    expect(ofClass<ConsolidateForm>());
    settle();
    // The forge shows that plan at once, rather than the list of the bag's.
    expect(text("Sea King's Edge"));
    EXPECT_TRUE(all<EquipReelItem>().empty());
    EXPECT_EQ(all<TeammateInfoForm>().size(), 1u);
    // The forge is taken off directly and leftover dialogs are cleared, which uncovers the bag
    // form beneath for the second half.
    desktop().currentRoot()->deleteForm(&form<ConsolidateForm>());
    AlertDialogManager::instance()->clear();
    settle();

    // The same object as before: the forge lay over the bag form and did not replace it.
    EXPECT_EQ(&form<TeammateInfoForm>(), &info);
    tapBeside();
    EquipBar* primer = cellOf("hc_gj_2");
    // The ID is read now, because using the primer closes the bag form and its cells.
    const std::string primerID = primer->getItem()->queryStr("itemID");
    tap(primer);
    tap(picture("inventory_shiyong.png"));
    expect(ofClass<ComposeForm>());
    expectGone(ofClass<TeammateInfoForm>());
    // With a single primer in the list the choice would be right by chance; two make the check
    // mean something.
    ASSERT_GE(all<EquipReelItem>().size(), 2u);
    // The selection picture marks one row, and its node must be the row itself, from which the
    // primer's ID is read.
    auto* chosen = dynamic_cast<EquipReelItem*>(expect(picture(EquipReelItem::kSelectedPicture)).node);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->reelItemId, primerID);
}

TEST_F(TeammateJourney, AWornPieceIsForgedWhereItIsWorn) {
    TeammateInfoForm& info = openBag();
    // The first teammate whose helmet a plan of the bag forges.
    for (Teammate* each : team().teammates()) {
        info.setTeamateInfo(each);
        settle();
        // Leaves this teammate shown. If nobody's helmet can be forged, the last one stays shown
        // and the assertion below stops the journey.
        if (slot(EQUIP_TYE_HEAD)->isUpLevel()) break;
    }
    ASSERT_TRUE(slot(EQUIP_TYE_HEAD)->isUpLevel());
    Teammate& wearer = *shown();
    const EquipItem* helmet = wearer.getEquipItem(ITEM_TYPE_HEAD_ARMOR);
    tap(slot(EQUIP_TYE_HEAD));
    tap(picture("team_dz.png"));
    auto& forge = form<ConsolidateForm>();
    settle();
    // The forge must work on the helmet on the wearer's head, found by the wearer's ID, not on one
    // of the same kind in the bag.
    EXPECT_EQ(forge.getEquipByTeammateId(wearer.queryStr("pID")), helmet);
    std::string base = json::asString(tables().item(), helmet->queryStr("resID"), "name");
    // The name carries the level only from 1 up: at level 3 the text ends in "+3 (1/1)", at 0 it
    // is the bare name and "(1/1)".
    if (const int upLevel = helmet->queryInt("upLevel")) base += "+" + std::to_string(upLevel);
    expect(text(base + " (1/1)"));
    EXPECT_TRUE(all<EquipReelItem>().empty());
    EXPECT_EQ(&form<TeammateInfoForm>(), &info);  // it stays beneath
    shot("forge-worn");
}

TEST_F(TeammateJourney, StrengtheningOpensOnTheTeammateShown) {
    TeammateInfoForm& info = openBag();
    std::vector<Teammate*> crew = team().teammates();
    std::ranges::stable_sort(crew, TeammateSort{});
    // Not the first, whom the strengthening form would choose by itself.
    const auto armed = std::find_if(crew.begin() + 1, crew.end(), [](const Teammate* each) {
        return each->getEquipItem(ITEM_TYPE_WEAPON);
    });
    // The search starts behind the first teammate and gives end() if nobody there is armed, which
    // must not be dereferenced.
    ASSERT_NE(armed, crew.end());
    Teammate* chosen = *armed;
    info.setTeamateInfo(chosen);
    settle();
    tap(picture("all_qianghua2.png"));
    form<StrengthForm>();
    expectGone(ofClass<TeammateInfoForm>());
    settle();
    // Compares pointers, so a weapon of the same kind on somebody else does not pass for the
    // chosen teammate's.
    EXPECT_TRUE(std::ranges::any_of(all<EquipBar>(), [&](const EquipBar* bar) {
        return bar->getItem() == chosen->getEquipItem(ITEM_TYPE_WEAPON);
    }));
}

TEST_F(TeammateJourney, ThePortraitOpensTheAdventurersCard) {
    openBag();
    const std::string name = shown()->queryStr("name");
    auto* panel = dynamic_cast<TeamPanel*>(slot(0)->getParent());
    ASSERT_NE(panel, nullptr);
    // The place to tap is asked of the panel, through its first star, and not written down as a
    // fixed point.
    tap(panel->getStarPoint(0).centre());
    form<PubAdventurerInfoForm>();
    expect(text(name).within(ofClass<PubAdventurerInfoForm>()));
}

TEST_F(TeammateJourney, CultivationOpensAboveTheTeammate) {
    TeammateInfoForm& info = openBag();
    Teammate* teammate = info.shownTeammate();
    // Unlike strengthening, which takes the place of the bag form, cultivation comes up above it,
    // and the teammate beneath must not change.
    tap(picture("team_peiyanganniu.png"));
    expect(ofClass<TrainForm>());
    EXPECT_EQ(all<TeammateInfoForm>().size(), 1u);  // it stays beneath
    EXPECT_EQ(info.shownTeammate(), teammate);
}

TEST_F(TeammateJourney, NothingKeepsPointingAtTheSlotsOfATeammateWhoIsGone) {
    TeammateInfoForm& info = openBag();
    // Opens the detail panel of a worn piece, which is tied to a slot of the teammate shown now.
    tap(slot(0));
    EXPECT_TRUE(sees(picture("all_xiexia.png")));
    std::vector<Teammate*> crew = team().teammates();
    info.setTeamateInfo(crew.back());  // as the form does when the one shown has been fired
    settle();
    EXPECT_FALSE(sees(picture("all_xiexia.png")));
    // After the turn, this tap gives anything left of the panel a chance to act on the old slot.
    tapBeside();
    EXPECT_EQ(info.shownTeammate(), crew.back());
}

// The same class serves both modes, so events of the bag can reach the form in rank-up mode too.
// They must change neither its mode nor its button.
TEST_F(TeammateJourney, TheRankUpPageIgnoresWhatHappensToTheBag) {
    openUpgrade();
    for (const GBEVENT_ID event :
         {GBE_BAG_ITEM_USED, GBE_INVITATION_USED_IN_BAG, GBE_ITEM_SOLD, GBE_BAG_CELLS_ADDED}) {
        fireEvent(event, true);
    }
    fireEvent(GBE_BAG_ARRANGED);
    EXPECT_FALSE(form<TeammateInfoForm>().isPackage());
    EXPECT_TRUE(sees(picture("team_jinjie1.png")));
}

TEST_F(TeammateJourney, EveryTraineeIsBroughtUpToDate) {
    const std::vector<Teammate*> crew = team().teammates();
    for (Teammate* teammate : crew) {
        teammate->m_inTraining = true;
        // After the 20 seconds skipped below, the one with 10 left is done and the others have
        // about 980 of their 1000 left.
        teammate->setLeaveTime(teammate == crew[1] ? 10 : 1000);
    }
    skipTime(20);
    openBag();
    EXPECT_FALSE(crew[1]->m_inTraining);
    // The tolerance of 5 leaves room for the time that passes while the form opens.
    EXPECT_NEAR(crew.back()->m_leaveTime, 980, 5);
    EXPECT_TRUE(crew.back()->m_inTraining);
}

TEST_F(TeammateJourney, FiringAndGoingAshoreHaveTheirChecks) {
    openBag();
    // Alone in the formation.
    const std::vector<Teammate*> crew = team().teammates();
    std::string seated;
    for (Teammate* each : crew) {
        if (thePlayer().m_battleArray->isInFormation(each->queryStr("pID"))) seated = each->queryStr("pID");
    }
    Teammate* trainee = nullptr;
    for (Teammate* each : crew) {
        // Neither a hero nor seated, so that the training set below is the one thing in the way of
        // the dismissal.
        if (each->queryInt("isSuper") != 1 &&
            !thePlayer().m_battleArray->isInFormation(each->queryStr("pID"))) {
            trainee = each;
        }
    }
    ASSERT_NE(trainee, nullptr);
    const std::string traineeID = trainee->queryStr("pID");
    trainee->m_inTraining = true;
    trainee->setLeaveTime(1000);
    TeammateInfoForm& info = form<TeammateInfoForm>();
    info.setTeamateInfo(trainee);
    settle();
    tap(picture("team_jiegu.png"));
    expectMessage("team28");
    // With the training over, the same button leads to the question. It is cancelled once, which
    // must send nothing, and confirmed the second time.
    trainee->m_inTraining = false;
    tap(picture("team_jiegu.png"));
    expect(textKey("team1"));
    cancel();
    EXPECT_TRUE(requests("fire").empty());
    tap(picture("team_jiegu.png"));
    confirm();
    expectMessage("team17");
    // Looked up by ID, as the pointer to the trainee is not to be used once the dismissal has gone
    // through.
    EXPECT_EQ(team().getTeamateByID(traineeID), nullptr);
    EXPECT_NE(info.shownTeammate(), nullptr);

    // A hero goes ashore; one who is seated is asked first.
    Teammate* hero = nullptr;
    for (Teammate* each : team().teammates()) {
        // Heroes in training are left out, so that the question about the seat is what comes up
        // and not a refusal.
        if (each->queryInt("isSuper") == 1 && !each->m_inTraining &&
            thePlayer().m_battleArray->isInFormation(each->queryStr("pID")))
            hero = each;
    }
    ASSERT_NE(hero, nullptr);
    const std::string heroID = hero->queryStr("pID");
    info.setTeamateInfo(hero);
    settle();
    shot("hero");
    tap(picture("team_lidui.png"));
    expectMessage("team29");
    confirm();
    expectMessage("team03");
    // A hero who goes ashore is still found by ID but is no longer in the team; a dismissed
    // teammate is not found at all.
    EXPECT_FALSE(team().getTeamateByID(heroID)->isInTeam());
    // The form has to move on to somebody who is still in the team.
    EXPECT_TRUE(info.shownTeammate()->isInTeam());
    quit();
    login(As::Veteran);
    EXPECT_FALSE(team().getTeamateByID(heroID)->isInTeam());
}

/// A page that was still gliding when the button was tapped turns to a neighbour under the question; the
/// answer goes to the teammate whom the question was about.
struct AskedAbout {
    // Ends the name of the case in the test's output, so it must be unique and made of letters,
    // digits or underscores.
    const char* what;
    bool hero;  ///< a seated hero goes ashore; otherwise a teammate off the formation is dismissed
    const char* button;
    // The request whose pID is compared with the teammate the question was about.
    const char* command;
};

class AskedAboutJourney : public TeammateJourney, public testing::WithParamInterface<AskedAbout> {};

TEST_P(AskedAboutJourney, TheAnswerGoesToTheTeammateAskedAbout) {
    Teammate* asked = nullptr;
    for (Teammate* each : team().teammates()) {
        const bool seated = thePlayer().m_battleArray->isInFormation(each->queryStr("pID"));
        // One flag decides both conditions: true looks for a hero in the formation, false for an
        // ordinary teammate outside it. Mixed cases are passed over.
        if ((each->queryInt("isSuper") == 1) == GetParam().hero && seated == GetParam().hero &&
            !each->m_inTraining)
            asked = each;
    }
    ASSERT_NE(asked, nullptr);
    const std::string askedID = asked->queryStr("pID");
    TeammateInfoForm& info = openBag(asked);
    tap(picture(GetParam().button));
    expect(ofClass("GUIMessageBox_YESNO"));
    gui::PageView* pages = teamPages();
    // The page is turned by code, since the open question lies above it, and this stands for the
    // glide that was still under way.
    pages->moveToPage(pages->getCurPage() + 1);
    wait(0.5);
    // If the page had not turned, a request for the teammate in view would pass as well and the
    // journey would prove nothing.
    ASSERT_NE(info.shownTeammate()->queryStr("pID"), askedID);
    confirm();
    EXPECT_EQ(lastRequest(GetParam().command).params.at("pID"), askedID);
}

INSTANTIATE_TEST_SUITE_P(Cases, AskedAboutJourney,
                         testing::Values(AskedAbout{"Dismissal", false, "team_jiegu.png", "fire"},
                                         AskedAbout{"GoingAshore", true, "team_lidui.png", "rank"}),
                         [](const auto& info) { return std::string(info.param.what); });

/// The crew list opens over the card and dismisses a teammate there; the card comes back when the list
/// closes.
struct DismissedBeneath {
    // Names the case and also ends the name of its picture.
    const char* what;
    bool dismissShown;  ///< otherwise the card shows another teammate
    bool goneIsLast;    ///< the dismissed teammate stands last in the card's order
};

class DismissedBeneathJourney : public TeammateJourney,
                                public testing::WithParamInterface<DismissedBeneath> {};

TEST_P(DismissedBeneathJourney, TheCardShowsTheNextOneAndNeverTheOneWhoLeft) {
    Teammate* gone = nullptr;
    for (Teammate* each : team().teammates()) {
        if (each->queryInt("isSuper") != 1 &&
            !thePlayer().m_battleArray->isInFormation(each->queryStr("pID")))
            gone = each;
    }
    ASSERT_NE(gone, nullptr);
    // The level decides the place in the card's order: 1 puts the teammate at the end, 99 at the
    // front. The assertion below checks that it did.
    gone->m_json["level"] = GetParam().goneIsLast ? 1 : 99;  // first or last in the card's order
    std::vector<Teammate*> order = team().teammates();
    std::ranges::stable_sort(order, TeammateSort{});
    std::vector<std::string> ids;
    // The IDs are copied in order before the dismissal; afterwards the pointer to the one who left
    // is no longer to be read.
    for (const Teammate* each : order) ids.push_back(each->queryStr("pID"));
    const auto goneAt = static_cast<std::size_t>(std::ranges::find(order, gone) - order.begin());
    ASSERT_EQ(goneAt, GetParam().goneIsLast ? order.size() - 1 : 0u);
    // When somebody else is to be shown, the one in the middle is taken, away from the dismissed
    // teammate at either end.
    const std::size_t shownAt = GetParam().dismissShown ? goneAt : order.size() / 2;
    const std::string goneName = gone->queryStr("name");

    TeammateInfoForm& info = openBag(order[shownAt]);
    dismissOnTheCrewList(goneName);

    // With six teammates: the first dismissed while shown leads to the second, the last dismissed
    // while shown comes round to the first, and the first dismissed while the fourth is shown
    // leaves the fourth in view.
    std::string expected = ids[shownAt];
    if (goneAt == shownAt) expected = goneAt + 1 < ids.size() ? ids[goneAt + 1] : ids.front();
    ASSERT_NE(info.shownTeammate(), nullptr);
    EXPECT_EQ(info.shownTeammate()->queryStr("pID"), expected);
    EXPECT_FALSE(sees(text(goneName)));
    shot(std::string("dismissed-beneath-") + GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(Cases, DismissedBeneathJourney,
                         testing::Values(DismissedBeneath{"Shown", true, false},
                                         DismissedBeneath{"ShownAndLast", true, true},
                                         DismissedBeneath{"AnotherOne", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A dismissal that the server refuses fires no event: a later dismissal on the crew list over the card is not
// taken for it, and the refused teammate stays in the team.
TEST_F(TeammateJourney, ARefusedDismissalIsNotTakenForALaterOne) {
    std::vector<Teammate*> benched;
    for (Teammate* each : team().teammates()) {
        if (each->queryInt("isSuper") != 1 &&
            !thePlayer().m_battleArray->isInFormation(each->queryStr("pID")))
            benched.push_back(each);
    }
    ASSERT_GE(benched.size(), 2u);
    // The refused one is looked up later by ID, while the other is found on the crew list by name.
    const std::string refused = benched[0]->queryStr("pID");
    const std::string other = benched[1]->queryStr("name");
    openBag(benched[0]);
    // Only the next reply to "fire" is replaced, so the later dismissal on the crew list is
    // answered by the server as usual.
    answerNext("fire", R"({"kitbagFull": 1})");
    tap(picture("team_jiegu.png"));
    confirm();
    expectMessage("team16");

    dismissOnTheCrewList(other);
    EXPECT_NE(team().getTeamateByID(refused), nullptr) << "the server keeps the refused teammate";
}

TEST_F(TeammateJourney, TheRankUpCardClosesWhenEverySeniorHasGoneBeneathTheCrewList) {
    openUpgrade();
    ui().showTeamForm();
    wait(0.5);
    // The seniors are taken out of the model directly, with no request. When the list closes, the
    // card has nobody left to rank up and must close too, not come back empty.
    for (const Teammate* senior : team().seniorTeammates()) team().removeTeammate(senior->queryStr("pID"));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeamForm>());
    expectGone(ofClass<TeammateInfoForm>());
}

TEST_F(TeammateJourney, TheLastInTheFormationStays) {
    openBag();
    std::vector<std::string> seated;
    for (Teammate* each : team().teammates()) {
        if (thePlayer().m_battleArray->isInFormation(each->queryStr("pID")))
            seated.push_back(each->queryStr("pID"));
    }
    // The formation is nine places joined by commas, -1 for a free one. One teammate is left, in
    // the fifth place.
    thePlayer().m_battleArray->setFormation("-1,-1,-1,-1," + seated.front() + ",-1,-1,-1,-1");
    Teammate* alone = team().getTeamateByID(seated.front());
    form<TeammateInfoForm>().setTeamateInfo(alone);
    settle();
    // The last one seated may not leave either way: a hero is refused with one message, anyone
    // else with another.
    tap(picture(alone->queryInt("isSuper") == 1 ? "team_lidui.png" : "team_jiegu.png"));
    expectMessage(alone->queryInt("isSuper") == 1 ? "team01" : "team15");
}

TEST_F(TeammateJourney, SoulsRankASeniorUpAndTheFifthRaisesItsQuality) {
    editRole(As::Veteran, [](server::Command& command) { server::Bag(command).add("hun_sword_3", 2); });
    quit();
    login(As::Veteran);
    pushScreen();
    openUpgrade("hero_sword_3");
    Teammate& hero = *shown();
    EXPECT_EQ(hero.queryStr("resID"), "hero_sword_3");
    // Held against needed: two souls were added and the first rank asks for one.
    expect(text("(2/1)"));
    tap(picture("team_jinjie1.png"));
    EXPECT_EQ(lastRequest("rankUp").params.at("pID"), hero.queryStr("pID"));
    // The wait falls inside the animation, so the picture of the light is still on the screen to
    // be found.
    wait(0.7);  // the light has flashed at the soul and flies to the new star
    EXPECT_TRUE(sees(picture("xx_01.png")));
    shot("flash");
    expectMessage("upgrade1");
    wait(2);
    EXPECT_EQ(hero.queryInt("star"), 2);
    // One soul was spent and one is left, while the next rank asks for two. The next tap is
    // therefore refused, and the count of requests stays at one.
    expect(text("(1/2)"));
    shot("ranked-up");
    tap(picture("team_jinjie1.png"));
    expectMessage("upgrade5");
    EXPECT_EQ(requests("rankUp").size(), 1u);

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());
    // Copied now, for the role is edited and loaded anew, after which the hero of this login is
    // not to be used.
    const std::string pID = hero.queryStr("pID");
    editRole(As::Veteran, [pID](server::Command& command) {
        // Four rank-ups done make the next one the fifth, the one that raises the quality.
        server::Crew(command).get(pID).rankUps = 4;
        server::Bag(command).add("hun_sword_3", 9);
    });
    quit();
    login(As::Veteran);
    pushScreen();
    openUpgrade("hero_sword_3");
    // Read through shown(), which gives the hero of the new login, and before the rank-up that
    // changes it.
    const int quality = shown()->queryInt("quality");
    tap(picture("team_jinjie1.png"));
    expectMessage("upgrade2");
    wait(2);
    EXPECT_EQ(shown()->queryInt("quality"), quality + 1);
    expect(textKey("item422"));
    // After the fifth there is no further rank, so the button must be gone and not merely refuse.
    EXPECT_FALSE(sees(picture("team_jinjie1.png")));
    shot("highest-rank");
}

TEST_F(TeammateJourney, TheTwoModesLeadToEachOther) {
    openBag();
    tap(picture("team_jinjie.png"));
    TeammateInfoForm& upgrade = form<TeammateInfoForm>();
    EXPECT_FALSE(upgrade.isPackage());
    // One mode takes the place of the other; two forms must not pile up.
    EXPECT_EQ(all<TeammateInfoForm>().size(), 1u);
    tap(picture("team_beibao.png"));
    settle();
    EXPECT_TRUE(form<TeammateInfoForm>().isPackage());

    // A soul in the bag leads to its hero's rank-up.
    tap(cellOf("hun_sword_1"));
    // Bound to the item's detail panel, because the rank-up page has a button with the same
    // picture.
    tap(picture("team_jinjie1.png").within(ofClass<PanelItem>()));
    settle();
    EXPECT_FALSE(form<TeammateInfoForm>().isPackage());
    EXPECT_EQ(shown()->queryStr("resID"), "hero_sword_1");
}

TEST_F(TeammateJourney, ABeginnerIsLedToEquipAndThenToClose) {
    quit();
    login(As::Beginner);
    // Dialogs left from the login would lie over the form and catch the taps.
    AlertDialogManager::instance()->clear();
    pushScreen();
    // As the guide task that leads to the bag.
    Json::Value tasks;
    tasks.append(server::object({{"resID", "quest_yd_04"}, {"process", 0}, {"state", 0}}));
    // The task list is replaced before checkIsNewbie() runs, so the check is made with the guide
    // task in place.
    thePlayer().m_taskList = std::make_unique<TaskList>(tasks);
    thePlayer().checkIsNewbie();
    // From 100, opening the bag leads to 101, tapping the cell to 102, putting the piece on to 104
    // and closing the form to 105. Step 103 is not seen at any of these points.
    tutorial::setStep(100);
    openBag();
    EXPECT_EQ(tutorial::step(), 101);
    shot("tutorial-cell");
    tap(cellOf("jswq_01"));
    EXPECT_EQ(tutorial::step(), 102);
    shot("tutorial-equip");
    tap(picture("team_zhuangbei.png"));
    EXPECT_EQ(tutorial::step(), 104);
    shot("tutorial-close");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());
    EXPECT_EQ(tutorial::step(), 105);
    // The last step must also reach the server, not just the running client.
    EXPECT_EQ(lastRequest("clientSet").params.at("value"), "105");
}

/// A card whose teammate the crew list dismissed, on the way that random play found.
using TeammateCardJourney = Journey;

// Buries the card under the forge, the world map and a crew list, dismisses its teammate there,
// and then uncovers it layer by layer. The card must come back with somebody else on it.
TEST_F(TeammateCardJourney, ACardBeneathTheWorldMapOutlivesItsDismissedTeammate) {
    login(As::Veteran);
    drag({{700, 60}, {300, 60}});
    tap(picture("main_team.png"));
    tap(text("Jonas"));
    // Kept as a string, because the teammate is dismissed while the card is still open beneath.
    const std::string jonas = form<TeammateInfoForm>().shownTeammate()->queryStr("pID");
    tap(picture("jswq_01.png"));
    tap(picture("team_zhuangbei.png"));
    tap(Vec2{75, 497});
    tap(picture("team_dz.png"));
    tap(text("Crab Hollow"));  // where the forge's material is found: the world map
    tap(picture("all_queding.png"));
    tap(picture("all_duiwuguanli.png"));  // the mission list's crew
    tap(picture("team_jiegu.png"));
    tap(picture("all_queding.png"));
    expectMessage("team17");
    // The teammate must be gone from the model first, or the card could rightly go on showing him.
    EXPECT_EQ(thePlayer().m_team->getTeamateByID(jonas), nullptr);
    tap(picture("all_guanbianniu.png"));
    // Each layer gets a second to close, so that the next tap meets the layer beneath and not the
    // one that is leaving.
    wait(1);
    tap(picture("all_guanbianniu.png"));
    wait(1);
    tap(picture("quest_huicheng.png"));
    TeammateInfoForm& card = form<TeammateInfoForm>();
    // Asserted before the next line reads through the pointer: a card left with nobody would be
    // null here.
    ASSERT_NE(card.shownTeammate(), nullptr);
    EXPECT_NE(card.shownTeammate()->queryStr("pID"), jonas);
    EXPECT_FALSE(sees(text("Jonas")));
    shot("after-dismissal");
}

}  // namespace
