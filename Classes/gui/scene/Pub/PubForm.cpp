/*
 * Runs the pub screen: the candidate cards, the refresh buttons and two tutorial lessons. onEnter
 * either asks the server for a list or shows the one the player already holds, and onPubInfo fills
 * the cards when a list arrives. Meanwhile downAction slides the picture in and ends in entry, so
 * list and slide may finish in either order; m_listPending and the count of running actions tell
 * which came first. onNewbieTask moves the lessons on, called from entry, onPubInfo, onActive and
 * onRecurited. The exit button goes through upAction, which has the form disposed after the slide.
 */
#include "Classes/gui/scene/Pub/PubForm.h"

#include <algorithm>
#include <optional>

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubChecks.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/gui/widget/ImageEx.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "tarsex/tarsex_gui/controls/Label.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_jiuguan.jpg";
constexpr char kBeerAnimations[] = "datas/picture/cartoon/other/other_beer_cartoon.xml";

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideOutRate = 0.3f;
// Added to the way out, so that the picture travels further than its own height.
constexpr float kSlideOutExtra = 100;

constexpr char kCoupon[] = "JJ";
constexpr char kSeniorCoupon[] = "GJJJ";
constexpr float kCouponIconScale = 0.6f;

// Tutorial steps.
constexpr int kStepPointAtPortrait = 27;
// The number is also kRecruitTutorialStep in PubAdventurerInfoForm.cpp, where the opened card
// takes over the pointing.
constexpr int kStepRecruitedFromCard = 28;
constexpr int kStepPointAtExit = 29;
constexpr int kStepExit = 30;
// The second lesson runs from here to 130. When the refresh or the hero cannot be had, it jumps to
// 129, which shows the way out.
constexpr int kStepPointAtSenior = 125;
constexpr int kStepSeniorRefreshed = 126;
constexpr int kStepPointAtRecruit = 127;
constexpr int kStepRecruited = 128;
constexpr int kStepPointAtExitAgain = 129;
constexpr int kStepExitAgain = 130;
/// The task of the senior lesson, done by its recruit.
constexpr char kHeroTask[] = "quest_yd_06";
/// The seat that the tutorial's second recruit takes.

}  // namespace

PubForm::PubForm(gui::Root* root) : Form(root) {
    listen(GBE_PUB_FAST_REFRESHED, &PubForm::onFastUpdate);
    listen(GBE_PUB_UPDATE_END, &PubForm::onEndUpdate);
    listen(GBE_RETRY_OFFERED, &PubForm::onRetryOffered);
    listen(GBE_TEAMMATE_RECRUITED, &PubForm::onTeammate);
}

PubForm::~PubForm() = default;

bool PubForm::init() {
    if (!Form::init()) return false;
    // The widgets below hang on this picture directly or through a child, so moving it in
    // downAction and upAction moves the whole screen.
    auto* back = m_parts.backImage = addImage(this, kBackground, unplaced().z(1));
    const Size size = back->getContentSize();
    m_parts.moneyBar = add<gui::GoldAndSilverBar>(back, unplaced().z(1));
    m_parts.prestigeBar = add<gui::PrestigeBar>(back, unplaced().z(1));
    m_parts.topBarLabel = add<gui::Label>(back, unplaced().z(3).hidden(), tr("item3"));
    m_parts.exitBtn =
        addButton(back, "all_tubiaotuichu.png", unplaced().z(4), this, &PubForm::onExitBtnClicked);
    // One card for each offer, hidden until a list has a candidate for it. fillCards reuses the
    // same widgets for later lists.
    for (PartnerItem*& card : m_parts.cards) card = add<PartnerItem>(back, unplaced().z(5).hidden());
    m_parts.reputeIcon = addImage(back, "recruit_mingsheng.png", unplaced().z(6).hidden());
    m_parts.reputePlate =
        addImage(back, "all_mingshengkuang.png", at(size.width - 735, size.height - 605).z(6).hidden());
    m_parts.beerImage = addImage(back, "other_beer.png", unplaced().hidden());
    addText(back, tr("item402"), {"white_1", 26}, at(0.49f * size.width, 0.05f * size.height + 3).hidden());
    buildCouponCounters();
    buildButtons();
    m_parts.lockImage = addImage(back, "all_lock.png", unplaced().z(7).hidden());
    m_parts.item1Label = add<gui::Label>(back, unplaced().z(8).hidden(), tr("item1"));
    m_parts.item2Label = add<gui::Label>(back, unplaced().z(9).hidden(), tr("item2"));
    beerOverlayImage =
        addImage(m_parts.beerImage, "other_beer1.png", centreOf(m_parts.beerImage).z(1).hidden());

    animations().loadAnimations(kBeerAnimations);
    // Heard only from here on, since these handlers reach the cards and buttons built above.
    listen(GBE_PUB_INFO, &PubForm::onPubInfo);
    listen(GBE_PUB_REPUTE_REFRESHED, &PubForm::onRefreshRepute);
    listen(GBE_ADVENTURER_RECRUITED, &PubForm::onRecurited);
    return true;
}

void PubForm::buildCouponCounters() {
    auto* back = m_parts.backImage;
    // Makes one counter: the number the kitbag holds at this moment, with the coupon's picture as
    // its child, starting 11 pixels left of the plate's edge.
    const auto counter = [&](const char* coupon, const char* picture) {
        auto* count = add<TextImage>(back, unplaced(), "all_qianbicao.png");
        count->setText(thePlayer().m_kitbag->getGoodsItemCount(coupon));
        addImage(count, picture,
                 at(-11, count->getContentSize().height / 2).anchor(kLeft).scaled(kCouponIconScale));
        return count;
    };
    m_parts.refreshCouponCount = counter(kCoupon, "jiujuan.png");
    m_parts.seniorCouponCount = counter(kSeniorCoupon, "gjjiuka.png");
}

void PubForm::buildButtons() {
    auto* back = m_parts.backImage;
    const Size size = back->getContentSize();
    const float y = size.height - 605;
    // Without this VIP power the button is not made, which is why onActive tests fastRefreshBtn
    // before using it.
    if (json::asInt(thePlayer().vipPower(), "faskA") != 0) {
        fastRefreshBtn = addButton(back, "recruit_yijian.png", at(0.2f * size.width, y).z(6), this,
                                   &PubForm::onFaskRefreshClicked);
    }
    // Hands the picture and the text back through references to the caller's members. The text
    // starts out empty. On a button 200 wide and 60 high the picture stands at 135, 30 and the
    // text at 165, 30.
    const auto costOn = [](gui::Button* button, const char* picture, gui::Image*& image, FontText*& text) {
        const Size bs = button->getContentSize();
        image = addImage(button, picture, at(0.65f * bs.width + 5, 0.5f * bs.height));
        text = addText(button, "", "yellow_2", at(bs.width - 35, 0.5f * bs.height).z(1));
    };
    seniorBtn =
        addButton(back, "recruit_gaoji.png", at(0.5f * size.width, y).z(6), this, &PubForm::onSeniorClicked);
    costOn(seniorBtn, "gjjiuka.png", seniorCostImg, seniorCostText);
    // Called only after costOn has created the cost picture and text.
    onUpdateSeniorBtn();
    m_parts.refreshBtn = addButton(back, "recruit_shuaxinanniu.png", at(0.8f * size.width, y).z(6), this,
                                   &PubForm::onRefreshClicked);
    costOn(m_parts.refreshBtn, "jiujuan.png", refreshCostImg, m_parts.refreshCostText);
    onUpdateRefreshBtn();
}

void PubForm::layout(Layer& layer) const {
    layer.fit(m_parts);
}

// Gives the smallest box, in scene coordinates, round the attribute panels and Recruit buttons of
// the visible cards, or an empty one when no card is visible.
engine::Rect PubForm::tipsStandAbove() const {
    // The cards stand side by side, their rows at one height, and their Recruit buttons above them.
    std::optional<engine::Rect> rows;
    for (const PartnerItem* card : m_parts.cards) {
        if (!card->isVisible()) continue;
        for (const gui::Widget* part : {static_cast<const gui::Widget*>(card->attrPanel),
                                        static_cast<const gui::Widget*>(card->recruitBtn)}) {
            const engine::Rect box = part->boundingBoxToScene();
            // Starting from the first box keeps the scene's origin out of the result. Boxes from
            // 10, 20 to 110, 60 and from 10, 80 to 110, 100 give left 10, bottom 20, width 100 and
            // height 80.
            if (!rows) rows = box;
            const float left = std::min(rows->minX(), box.minX());
            const float bottom = std::min(rows->minY(), box.minY());
            rows = engine::Rect{left, bottom, std::max(rows->maxX(), box.maxX()) - left,
                                std::max(rows->maxY(), box.maxY()) - bottom};
        }
    }
    return rows.value_or(engine::Rect{});
}

// Coming and going

void PubForm::onEnter() {
    Form::onEnter();
    // The flag is read and cleared in one go, so only the first entry asks the server; later ones
    // fill the cards from the list the player holds.
    if (std::exchange(thePlayer().m_pubFirstEnter, false)) {
        // Set before the request, because the reply's handler, onPubInfo, clears it.
        m_listPending = true;
        return thePlayer().getPubInfo(0);
    }
    fillCards();
}

// Touches are off during the slide and come back in entry. The distance is the picture's height on
// the screen: 640 at a fit scale of 1.5 gives 960.
void PubForm::downAction() {
    m_bTouchEnabled = false;
    const float drop = m_parts.backImage->getContentSize().height * windowFitScale();
    m_parts.backImage->runAction(
        act::sequence(act::moveBy(kSlideSeconds, {0, -drop}), act::call(this, &PubForm::entry)));
}

// Runs when the slide in has ended. Touches go off again only where a lesson still waits for its
// list, so that the player cannot tap ahead of the hand; onPubInfo carries on from there.
void PubForm::entry() {
    m_bTouchEnabled = true;
    if (tutorial::isAt(kStepPointAtSenior)) {
        // The hand waits for the first list, as the cards' hands do. A reply lost on the way leaves a box
        // that offers to ask again, and an overlay that came up now would stand above it: the offers
        // refreshed beneath the box would then give way to that list under the lesson's next hand.
        if (!m_listPending) return onNewbieTask();
        m_bTouchEnabled = false;
        return;
    }
    // A hero already recruited leaves the first card hidden as well, so visibility alone would
    // keep that lesson waiting.
    if (tutorial::isAt({kStepPointAtPortrait, kStepSeniorRefreshed})) {
        // The tutorial points at the first card, which may still wait for the pub's list.
        if (m_parts.cards[0]->isVisible() || isLessonHeroRecruited()) return onNewbieTask();
        // With no list on its way there is nothing to wait for, and touches stay on.
        if (m_listPending) m_bTouchEnabled = false;
    }
}

// A picture of 640 at scale 1 rises by 740. Exit is the last action of the sequence, so the form
// is not disposed before the slide is over.
void PubForm::upAction() {
    const float rise = m_parts.backImage->getContentSize().height * windowFitScale() + kSlideOutExtra;
    m_parts.backImage->runAction(act::sequence(
        act::easeIn(act::moveBy(kSlideSeconds, {0, rise}), kSlideOutRate), act::call(this, &PubForm::Exit)));
}

void PubForm::Exit() {
    dispose();
}

void PubForm::onExitBtnClicked() {
    // These are the steps that pointAtExit leaves behind once its hand is on this button. The tap
    // puts the hand away and moves the lesson on before the form goes.
    if (tutorial::isAt({kStepExit, kStepExitAgain})) {
        m_guide.close();
        tutorial::advance();
    }
    upAction();
}

void PubForm::onActive(void*) {
    // The level limits count only while getIsLimit holds. At level 5 with "repute" opening at 8,
    // both refresh buttons are disabled and greyed; the quick refresh has its own level under
    // "onceA".
    if (thePlayer().getIsLimit()) {
        const int level = thePlayer().level();
        const Json::Value& features = tables().newFuncLevel();
        if (level < json::asInt(features, "repute", "level")) {
            m_parts.refreshBtn->setEnable(false);
            seniorBtn->setEnable(false);
            greyRefreshButtons(true);
        }
        if (fastRefreshBtn && level < json::asInt(features, "onceA", "level"))
            fastRefreshBtn->setEnable(false);
    }
    // These steps wait for the form to become active again: onNewbieTask sets 29 after the first
    // recruit, and 127 and 129 just before it plays a dialogue.
    if (tutorial::isAt({kStepPointAtExit, kStepPointAtRecruit, kStepPointAtExitAgain})) onNewbieTask();
}

// The cards

void PubForm::onPubInfo() {
    // entry reads this if the slide ends after the list has come, and then no longer waits.
    m_listPending = false;
    onUpdateRefreshBtn();
    thePlayer().m_pubCardFlag = false;
    // Has to come before the lesson is looked at, because onNewbieTask and the test below read the
    // first card.
    fillCards();
    // No running action means the slide is over. While it still runs, the lesson is left to entry,
    // which would otherwise start it a second time.
    const bool slid = m_parts.backImage->runningActionCount() == 0;
    if (tutorial::isAt({kStepPointAtPortrait, kStepPointAtSenior, kStepSeniorRefreshed}) && slid &&
        !m_guide.isOpen())
        onNewbieTask();
    // A list without a first card leaves the tutorial nothing to point at, and the player free to leave.
    if (slid && !m_parts.cards[0]->isVisible() && !m_guide.isOpen()) m_bTouchEnabled = true;
}

// Every card is hidden and emptied first, so that a slot without a candidate in the new list does
// not go on showing the old one.
void PubForm::fillCards() {
    for (PartnerItem* card : m_parts.cards) {
        card->setVisible(false);
        card->forget();
    }
    showCandidates();
}

// The candidate's "idx" is the slot, so 2 gives the third card. The result can be null, and
// callers have to test it.
PartnerItem* PubForm::cardOf(const RecruitableAdventurer& candidate) const {
    const int idx = candidate.queryInt("idx");
    // The server numbers its three offers 0 to 2; another number has no card.
    return idx >= 0 && idx < kCards ? m_parts.cards[idx] : nullptr;
}

void PubForm::showCandidates() {
    for (const auto& candidate : thePlayer().m_partners) {
        if (PartnerItem* card = cardOf(*candidate)) card->update(candidate.get());
    }
    // Waits until the loop is done, since the common scale depends on all the names shown.
    evenNames();
}

// Gives all names the smallest scale found on a visible card: 1, 0.8 and 0.9 make 0.8. Starting
// from 1 keeps the common scale from going above full size.
void PubForm::evenNames() {
    float scale = 1;
    for (const PartnerItem* card : m_parts.cards) {
        if (card->isVisible()) scale = std::min(scale, card->nameScale());
    }
    for (PartnerItem* card : m_parts.cards) card->fitNameTo(scale);
}

// Recruiting

void PubForm::onRecurited(const GBEventArg& arg) {
    auto* recruit = arg.as<Teammate*>();
    // The tip for such a recruit carries the name in the colour of its quality and the "mess" text
    // of its table row; the others share a plain one.
    if (recruit->queryInt("isSuper") == 1) {
        const std::string colour = qualityColour(recruit->queryStr("quality"));
        const std::string mess = json::asString(tables().playerNormal(), recruit->queryStr("resID"), "mess");
        gui::showTipID("recruit15",
                       {{"*tag1*", {recruit->queryStr("name"), colour}}, {"*tag2*", {mess, "green_1"}}});
    } else {
        gui::showTipID("recruit01");
    }

    // The recruit has left the player's list, so its card is the one shown whose candidate is gone.
    for (PartnerItem* card : m_parts.cards) {
        if (!card->adventurer && card->isVisible()) {
            card->setVisible(false);
            card->cleanup();
            break;
        }
    }

    if (tutorial::isAt(kStepRecruitedFromCard)) return onNewbieTask();
    // The hero waits on the bench: the formation's lesson seats a teammate later, and a seat set here alone
    // would show somebody in a place that the server has not given, and may not have opened.
    if (tutorial::isAt(kStepRecruited)) onNewbieTask();
}

// The reply names the offer by "pIdx" and brings a soul item. Its name from the item table goes
// into the tip, and the offer leaves both its card and the player's list.
void PubForm::onTeammate(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    const int index = json::asInt(reply, "pIdx");
    for (const auto& candidate : thePlayer().m_partners) {
        if (candidate->queryInt("idx") != index) continue;
        const std::string soul =
            json::asString(tables().item(), json::asString(reply, "soul", "resID"), "name");
        gui::showTipID("recruit19", tag1(soul));
        if (PartnerItem* card = cardOf(*candidate)) {
            card->forget();
            card->setVisible(false);
        }
        // Comes after the last use of candidate, which refers into the list being walked. The loop
        // must end here, because the removal changes that list.
        thePlayer().removePartnerByIndex(index);
        break;
    }
}

// Uses up the invitation whose item id the player's record gives as "invitationID". A full team
// gets a tip instead, and without such an item in the kitbag nothing happens.
void PubForm::getBetterAdv() {
    constexpr int kInvitationType = 21;
    if (pub::isTeamFull(thePlayer().currentTeam())) return gui::showTipID("recruit11");
    const std::string letter = json::asString(thePlayer().m_json, "invitationID");
    if (Item* invitation = thePlayer().m_kitbag->getItem(letter, "itemID", kInvitationType)) {
        thePlayer().m_warehouse->useProperty(invitation->queryInt("pos"), USE_PROPERTY_INVITATION);
    }
}

// Disposes the form at once, without the slide that upAction plays.
void PubForm::goToWarehouse() {
    ui().showFirstTeammateInfoForm();
    dispose();
}

// The tutorial

void PubForm::onNewbieTask() {
    // A call does the work of the current step and stores the next. The first lesson goes from 27
    // to 29 here, the second from 125 to 129. Steps 30 and 130 have no case: onExitBtnClicked ends
    // them.
    if (!thePlayer().getIsNewbie()) return;
    PartnerItem* first = m_parts.cards[0];
    switch (tutorial::step()) {
        case kStepPointAtPortrait: m_bTouchEnabled = true; return pointAtPortrait();
        case kStepRecruitedFromCard:
            tutorial::setStep(kStepPointAtExit);
            m_guide.close();
            // Takes back the pressed tint that pointAtPortrait gave the button.
            first->recruitBtn->setColor(gui::kNormalTint);
            return;
        case kStepPointAtExit:
        case kStepPointAtExitAgain: return pointAtExit("newbie1");
        case kStepPointAtSenior:
            // The wine card sold or used, and too little gold for the refresh without it: the lesson shows
            // the way out instead of a hand on a refresh that only offers a top-up.
            if (!canPaySeniorRefresh()) {
                // Set first, because pointAtExit advances from the step it finds.
                tutorial::setStep(kStepPointAtExitAgain);
                return pointAtExit("newbieLater");
            }
            m_guide.point(seniorBtn, POINT_TOP);
            // Stored as the hand appears, not at the tap, so that onPubInfo finds it when the
            // refreshed list comes in.
            return tutorial::setStep(kStepSeniorRefreshed);
        case kStepSeniorRefreshed:
            // The hero was recruited, but the reply was lost: the lesson ends as after the recruit.
            if (isLessonHeroRecruited()) {
                // Skips the pointing at the recruit button and runs the closing case through a
                // second call.
                tutorial::setStep(kStepRecruited);
                return onNewbieTask();
            }
            // This step can be reached again after a return to the pub, so it is saved only when
            // the stored one differs.
            if (thePlayer().m_taskList->getClientSetNewbieStep() != kStepSeniorRefreshed) {
                tutorial::saveStep(kStepSeniorRefreshed);
            }
            // Stored before the dialogue starts, so that onActive goes on with the recruit button.
            tutorial::setStep(kStepPointAtRecruit);
            return DialogForm::play(getRoot(), "quest_yd_06", 1);
        case kStepPointAtRecruit:
            m_bTouchEnabled = true;
            // Silver spent before the lesson cannot pay for the hero, nor a team filled before it take him
            // on: the lesson shows the way out instead of a hand on a hire that would be refused.
            if (!first->adventurer || !pub::canAfford(*first->adventurer) ||
                !pub::hasRoomFor(thePlayer().currentTeam(), *first->adventurer)) {
                tutorial::setStep(kStepPointAtExitAgain);
                return pointAtExit("newbieLater");
            }
            return pointAtRecruitButton();
        case kStepRecruited:
            m_guide.close();
            tutorial::setStep(kStepPointAtExitAgain);
            return DialogForm::play(getRoot(), "quest_yd_06", 2);
    }
}

// The advance has to lead to one of the two steps that onExitBtnClicked tests, so a caller must be
// at 29 or 129.
void PubForm::pointAtExit(const std::string& textKey) {
    m_guide.explain(m_parts.exitBtn, textKey);
    m_parts.exitBtn->clickTarget = true;
    tutorial::advance();
}

// An empty first slot alone may only mean that the list has not come yet; the finished task tells
// that the hero was really taken on.
bool PubForm::isLessonHeroRecruited() const {
    return tutorial::isAt(kStepSeniorRefreshed) && !m_parts.cards[0]->isVisible() &&
           thePlayer().m_taskList->getIsTaskCompelte(kHeroTask);
}

// Makes the portrait, not the whole card, answer the tap. The recruit button joins the overlay
// beside it but looks pressed until step 28 is handled.
void PubForm::pointAtPortrait() {
    PartnerItem* first = m_parts.cards[0];
    first->setIsTouchable(false);
    first->advImg->clickTarget = true;
    m_guide.point(first->advImg, POINT_RIGHT)->addDragNode(first->recruitBtn, NewbieForm::kLiftedZ);
    first->recruitBtn->setColor(gui::kPressedTint);
    tutorial::setStep(kStepRecruitedFromCard);
}

// Here the recruit button on the card is the target, and the portrait and the card only join the
// overlay around it.
void PubForm::pointAtRecruitButton() {
    PartnerItem* first = m_parts.cards[0];
    first->setIsTouchable(false);
    first->recruitBtn->clickTarget = true;
    NewbieForm* overlay = m_guide.point(first->recruitBtn, POINT_RIGHT);
    overlay->addDragNode(first->advImg, 1);
    overlay->addDragNode(first, 1);
    // onRecurited looks for this step when the hero arrives and then plays the closing dialogue.
    tutorial::setStep(kStepRecruited);
}
