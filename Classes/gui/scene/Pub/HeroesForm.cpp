/*
 * Lists the heroes on pages and shows the details of the selected one, whose key is kept in
 * curResID. Opening the form creates the items, deals heroes out to them, selects the first and
 * then fills the detail panel. Taps change the selection and curResID before they refresh the
 * panel or send a request, and the answers come back as events. What is displayed is read from
 * shownTeam, whereas requests and changes to records go through ownTeam; the two differ during a
 * visit.
 */
#include "Classes/gui/scene/Pub/HeroesForm.h"

#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/Pub/HeroItem.h"
#include "Classes/gui/scene/Pub/PubChecks.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kFrameSize{946, 610};
constexpr Size kInnerSize{922, 588};
constexpr Size kListSize{638, 498};
constexpr Size kDetailSize{250, 310};
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr Size kPageSize{640, 460};
constexpr int kRowGap = 16;
constexpr float kPageMarkDrop = -50;
constexpr float kBodyScale = 0.8f;
constexpr int kDetailFontSize = 20;
constexpr float kDetailWidth = 222;
constexpr float kMessWidth = 202;
/// The heroes list brings nobody back into a team that has more than this many in it.
constexpr int kMostInTeam = 7;
/// The letters that the list shows, in its order.
constexpr const char* kLetters[] = {"B", "A"};

/// The player's own, through which the list's requests go and whose records its taps change.
Team& ownTeam() {
    return thePlayer().currentTeam();
}

/// The body picture of the selected hero is centred a little below the middle of its frame.
constexpr Vec2 kBodyAnchor{0.5f, 0.47f};

struct HeroesFormLayer : HeroesForm::Layer {
    void layout() override {
        place(bgFrame, onScreenY(0, 0, ALIGN_CENTER));
        place(innerFrame, centreOf(bgFrame));
        place(listPanel, at(22, 35).anchor(kBottomLeft));
        place(detailPanel, at(798, 33).anchor(kBottom));
        place(exitBtn, at(910, 577));
        place(titleImage, at(30, 562).anchor(kLeft));
        // The heading is a chain of left-anchored parts, each starting where the previous one ends
        // plus a gap. With a title 200 wide the label starts at 255, and if that is 80 wide the
        // count's background starts at 345.
        const float x1 = titleImage->getWidth() + 30 + 25;
        place(countLabel, at(x1, 562).anchor(kLeft));
        const float x2 = countLabel->getWidth() + 10 + x1;
        place(countBg, at(x2, 562).anchor(kLeft));
        const float x3 = countBg->getWidth() + 20 + x2;
        place(recruitBtn, at(x3, 562).anchor(kLeft));
        place(countText, centreOf(countBg));
        place(heroPageView, at(341, 313));
        // The hero frame is a sibling of the detail panel, so it needs the panel's box in the
        // coordinates of the outer frame, and the panel has to be placed first. For a panel of 250
        // by 310 at (798, 33) the box starts at x 673, which puts the hero frame at (798, 328).
        // The name plate and texts below are children of the panel and use its own coordinates.
        const engine::Rect detail = detailPanel->boundingBox();
        const Size detailSize = detailPanel->getContentSize();
        place(heroFrameBtn,
              at(detail.origin.x + detailSize.width / 2, detail.origin.y + detailSize.height - 15)
                  .anchor(kBottom));
        place(heroBodyImage, centreOf(heroFrameBtn).anchor(kBodyAnchor));
        place(namePlate, at(detailSize.width / 2, detailSize.height));
        place(nameText, centreOf(namePlate).offset(0, 4));
        place(detailText, at(15, 282).anchor(kTopLeft));
        place(messText, at(15, 64).anchor(kTopLeft));
    }
};

}  // namespace

HeroesForm::HeroesForm(gui::Root* root) : Form(root) {
    // The answer to sendGetHeroInfo, which onHeroFrameBtnClicked asks for.
    listen(GBE_HERO_INFO, &HeroesForm::onGetHeroInfoCB);
}

bool HeroesForm::init() {
    if (!Form::init()) return false;
    auto* frame = m_parts.bgFrame = addPanel(this, "all_di6_", kAllPieces, kFrameSize);
    m_parts.innerFrame = addPanel(frame, "all_di7_", kHollowPieces, kInnerSize);
    m_parts.listPanel = addPanel(frame, "all_di14_", kCornerAndCentre, kListSize);
    m_parts.detailPanel = addPanel(frame, "all_di15_", kCornerEdgeAndCentre, kDetailSize, unplaced().z(1));
    m_parts.exitBtn = addButton(frame, "login_cha.png", unplaced(), this, &HeroesForm::onExitBtnClicked);
    m_parts.recruitBtn =
        addButton(frame, "team_zhaomuzi.png", unplaced(), this, &HeroesForm::onRecruitBtnClicked);
    m_parts.titleImage = addImage(frame, "recruit_yxbbiaoti.png");
    m_parts.countLabel = addText(frame, tr("item397"), "brown_1");
    m_parts.countBg = addImage(frame, "all_smallcao.png");
    m_parts.countText = addText(m_parts.countBg, "", "white_3");
    auto* pages = m_parts.heroPageView =
        add<gui::PageView>(frame, unplaced(), "all_huadong1_1.png", kColumns, kRows, kPageSize.width,
                           kPageSize.height, 0, kRowGap);
    pages->setDarkFlag("all_huadong1_2.png");
    pages->m_iClipMode = gui::CLIP_HORIZONTALLY;
    pages->m_flagOffset = {0, kPageMarkDrop};
    m_parts.heroFrameBtn =
        addButton(frame, "team_banshendi.png", unplaced().z(0), this, &HeroesForm::onHeroFrameBtnClicked);
    m_parts.heroBodyImage = addImage(m_parts.heroFrameBtn, "npc_gun_1.png", unplaced().scaled(kBodyScale));
    m_parts.namePlate = addImage(m_parts.detailPanel, "recruit_mingchengdi.png");
    m_parts.nameText = addText(m_parts.namePlate, "", "white_3");
    m_parts.detailText = addText(m_parts.detailPanel, "", {"brown_1", kDetailFontSize, kDetailWidth});
    m_parts.messText = addText(m_parts.detailPanel, "", {"yellow_1", kDetailFontSize, kMessWidth});

    listen(GBE_TEAMMATE_JOINED_TEAM, &HeroesForm::onBackCB);
    // The layer reads widths and boxes of the parts, so all of them have to exist by now.
    layOut<HeroesFormLayer>(this);
    update();
    // During a visit the way to the pub is hidden.
    m_parts.recruitBtn->setVisible(!thePlayer().m_openInteractModel);
    // Opening the list uses up this mark.
    thePlayer().m_superRecruited = false;
    return true;
}

HeroItem* HeroesForm::itemAt(int index) const {
    return m_parts.heroPageView->itemAt<HeroItem>(index);
}

int HeroesForm::itemCount() const {
    return m_parts.heroPageView->itemNum();
}

// Creates as many items as the team can have heroes, then hands out the table's heroes letter by
// letter. Heroes that find no item left are passed over.
void HeroesForm::initHeroes() {
    gui::PageView::Items items;
    for (int i = 0; i < shownTeam().getHeroMaxNum(); ++i) {
        auto* item = createInst<HeroItem>(getRoot());
        // The handlers receive just the sender, so they search the items for the button that was
        // pressed.
        item->frameBtn->bindEvtClick(this, &HeroesForm::onHeroBtnClicked);
        item->stateBtn->bindEvtClick(this, &HeroesForm::onBackBtnClicked);
        items.emplace_back(item);
    }
    if (!items.empty()) m_parts.heroPageView->setItems(std::move(items));

    int next = 0;
    const Json::Value& heroes = tables().playerNormal();
    for (const char* letter : kLetters) {
        if (!shownTeam().getIsHaveQHero(letter)) continue;
        // JsonCpp returns the member names in string order, so within a letter key "10" comes
        // before key "2".
        for (const std::string& key : heroes.getMemberNames()) {
            const Json::Value& hero = heroes[key];
            if (json::asString(hero, "quality") != letter || json::asInt(hero, "bShow") == 0) continue;
            if (HeroItem* item = itemAt(next++)) item->setItem(key);
        }
    }
    // Without items curResID stays empty, which onHeroFrameBtnClicked checks for.
    if (HeroItem* first = itemAt(0)) {
        curResID = first->resID;
        first->setClick(true);
    }
}

// The order matters: initHeroes sets the curResID that the detail panel reads and the resID by
// which the items look for sparks. The first item is already selected when the sparks start, so
// its sparks begin at the shifted place. This selection does not clear m_isSuper; a tap does.
void HeroesForm::update() {
    initHeroes();
    updateHeroDetail();
    m_parts.heroPageView->showPageFlag(true);
    m_parts.countText->setText(std::to_string(shownTeam().getHeroCurNum()) + "/" +
                               std::to_string(shownTeam().getHeroMaxNum()));
    for (int i = 0; i < itemCount(); ++i) itemAt(i)->runNewHeroAction();
}

// A hero not owned keeps the name and story but gets a placeholder for the body picture. The text
// on how to find the hero is marked green when owned and red when not, and an empty one is not
// marked at all.
void HeroesForm::updateHeroDetail() {
    const Json::Value& hero = json::at(tables().playerNormal(), curResID);
    const bool owned = shownTeam().getTeamateByResID(curResID) != nullptr;
    m_parts.heroBodyImage->setPicture(owned ? json::asString(hero, "bodyImg") : "recruit_wzbs.png");
    m_parts.nameText->setText(json::asString(hero, "name"));
    m_parts.nameText->setKey(json::asString(tables().quality(), pub::heroQualityKey(curResID), "color1"));
    m_parts.detailText->setText(json::asString(hero, "detail"));
    const std::string mess = json::asString(hero, "mess");
    m_parts.messText->setText(tr("item398") + mess);
    if (!mess.empty()) m_parts.messText->addTagText(mess, owned ? "green_1" : "red_1");
}

// Taps

void HeroesForm::onExitBtnClicked() {
    dispose();
}

void HeroesForm::onRecruitBtnClicked() {
    dispose();
    ui().showPubForm();
}

void HeroesForm::onHeroBtnClicked(BaseObject* sender, const vek::EventArg&) {
    // The loop runs on after the tapped item is found, because the item to deselect may come
    // later. Tapping the selected item turns it off and on again, and the two shifts of its sparks
    // cancel out.
    for (int i = 0; i < itemCount(); ++i) {
        HeroItem* item = itemAt(i);
        if (item->selected) item->setClick(false);
        if (item->frameBtn != sender) continue;
        item->setClick(true);
        curResID = item->resID;
        // A visitor may look at a friend's heroes, but a tap then leaves the player's own records
        // alone.
        if (thePlayer().m_openInteractModel) continue;
        if (Teammate* owned = ownTeam().getTeamateByResID(curResID)) {
            // The flag has to be cleared first, since runNewHeroAction removes the sparks for good
            // only when it finds it false.
            owned->m_isSuper = false;
            item->runNewHeroAction();
        }
    }
    updateHeroDetail();
}

void HeroesForm::onHeroFrameBtnClicked() {
    // With nobody listed there is no hero to show.
    if (curResID.empty()) return;
    // An owned hero's card opens at once from the teammate's record. For another one the data is
    // requested, and the card opens in onGetHeroInfoCB when the event arrives.
    if (Teammate* owned = shownTeam().getTeamateByResID(curResID)) {
        ui().showAdventurerInfoForm(owned);
        return;
    }
    ownTeam().sendGetHeroInfo(curResID);
}

void HeroesForm::onGetHeroInfoCB() {
    ui().showAdventurerInfoForm(ownTeam().m_superPartner.get());
}

void HeroesForm::onBackBtnClicked(BaseObject* sender, const vek::EventArg&) {
    HeroItem* pressed = nullptr;
    for (int i = 0; i < itemCount() && !pressed; ++i) {
        HeroItem* item = itemAt(i);
        if (item->selected) item->setClick(false);
        if (item->stateBtn == sender) pressed = item;
    }
    if (!pressed) return;
    pressed->setClick(true);
    // Set before the request, because onBackCB finds the item to refresh by this key.
    curResID = pressed->resID;
    updateHeroDetail();

    const Teammate* teammate = ownTeam().getTeamateByResID(curResID);
    if (!teammate) return;
    // With seven in the team the request still goes out; with eight the tip appears instead.
    if (ownTeam().m_inTeamCount > kMostInTeam) {
        return gui::showTipID("team04", tag1(teammate->queryStr("name")));
    }
    // Rank 1 is the one that HeroItem::setItem shows as in the team. The item is not touched here
    // but in onBackCB, once the teammate has joined.
    ownTeam().setRank(teammate->queryStr("pID"), 1);
}

void HeroesForm::onBackCB() {
    for (int i = 0; i < itemCount(); ++i) {
        if (itemAt(i)->resID == curResID) {
            // Running setItem again reads the new rank, which changes the state button's picture
            // and stops it from taking clicks.
            itemAt(i)->setItem(curResID);
            break;
        }
    }
    if (const Teammate* teammate = ownTeam().getTeamateByResID(curResID)) {
        const std::string colour = qualityColour(teammate->queryStr("quality"));
        gui::showTipID("team05", tag1(teammate->queryStr("name"), colour));
    }
}
