// The pub's refreshes: the normal and the senior one for coupons or gold, the VIP's fast refresh with its
// roll of made-up offers, and the counters after a reply.
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "engine/base/Random.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

struct PubForm::RefreshKind {
    const char* coupon;
    const char* couponPicture;
    const char* goldKey;
    int type;
    bool senior;
};

namespace {

using RefreshKind = PubForm::RefreshKind;

constexpr RefreshKind kNormal{"JJ", "jiujuan.png", "goleCount", 1, false};
constexpr RefreshKind kSenior{"GJJJ", "gjjiuka.png", "SeniorCount", 2, true};

constexpr int kGoldPerMissingCoupon = 5;
constexpr float kGoldIconScale = 0.6f;
constexpr float kCouponIconScale = 0.35f;
constexpr engine::Color3 kCostColour{255, 255, 0};

constexpr int kFastRefreshGold = 7200;
constexpr float kRollSeconds = 0.2f;
/// The made-up offers settle after 3 to 12 seconds.
constexpr int kLeastRevealSeconds = 3;
constexpr int kRevealSpread = 10;

// Made-up offers: occupations 1 to 3, heads 4n - 2 to 4n, one in ten of the finer quality.
constexpr int kRolledOccupations = 3;
constexpr int kHeadsPerOccupation = 4;
constexpr int kRolledHeads = 3;
constexpr int kFineChance = 10;
constexpr int kRolledCoin = 500;
constexpr int kGrowthSpread = 38;
constexpr int kPlainGrowth = 180;
constexpr int kFineGrowth = 230;

constexpr int kRefreshTutorialStep = 126;

int held(const RefreshKind& kind) {
    return thePlayer().m_kitbag->getGoodsItemCount(kind.coupon);
}

/// The price band of player levels.
std::string getKeyByLevel(int level) {
    constexpr int kBandTops[] = {25, 45, 60, 80};
    for (int band = 0; band < std::ssize(kBandTops); ++band) {
        if (level < kBandTops[band]) return std::to_string(band + 1);
    }
    return "";
}

const Json::Value& prices() {
    return json::at(tables().wineRefresh(), getKeyByLevel(thePlayer().level()));
}

bool hasSpecialCandidate() {
    return std::ranges::any_of(thePlayer().m_partners,
                               [](const auto& candidate) { return candidate->queryInt("isSuper") == 1; });
}

std::string pickFrom(const Json::Value& list) {
    return json::asString(list, engine::Random::below(json::size(list)));
}

}  // namespace

// Normal and senior refresh

void PubForm::onRefreshClicked() {
    askForRefresh(kNormal);
}

void PubForm::onSeniorClicked() {
    askForRefresh(kSenior);
}

void PubForm::askForRefresh(const RefreshKind& kind) {
    seniorRefresh = kind.senior;
    const int have = held(kind);
    const int need = json::asInt(prices(), "wineReel");
    if (have > 0 && have < need) {
        const auto number = [](int value) { return FontStyle{std::to_string(value), "green_2"}; };
        return gui::showMessageBoxID("recruit16",
                                     {{"*tag1*", number(have)},
                                      {"*tag2*", number(kGoldPerMissingCoupon * (need - have))},
                                      {"*tag3*", number(need - have)}},
                                     AlertHandler::onYes(this, &PubForm::onConfirmClick), MT_YESNO);
    }
    if (have == 0 && !requireGold(json::asInt(prices(), kind.goldKey), "main07")) return;
    if (hasSpecialCandidate()) {
        return gui::showMessageBoxID("recruit12", AlertHandler::onYes(this, &PubForm::refresh), MT_YESNO);
    }
    sendRefresh(kind);
}

bool PubForm::canPaySeniorRefresh() {
    const int have = held(kSenior);
    const int need = json::asInt(prices(), "wineReel");
    if (have >= need) return true;
    const int gold =
        have > 0 ? kGoldPerMissingCoupon * (need - have) : json::asInt(prices(), kSenior.goldKey);
    return thePlayer().queryInt("money") >= gold;
}

void PubForm::onConfirmClick() {
    const RefreshKind& kind = seniorRefresh ? kSenior : kNormal;
    const int missing = json::asInt(prices(), "wineReel") - held(kind);
    if (requireGold(kGoldPerMissingCoupon * missing, "main07")) sendRefresh(kind);
}

void PubForm::refresh() {
    sendRefresh(seniorRefresh ? kSenior : kNormal);
}

// Each way to a refresh, the questions before it too, ends here: the senior pub's lesson lets go of the
// button that it pointed at, and its next step comes with the new list.
void PubForm::sendRefresh(const RefreshKind& kind) {
    thePlayer().getPubInfo(kind.type);
    if (tutorial::isAt(kRefreshTutorialStep)) m_guide.close();
}

void PubForm::onUpdateRefreshBtn() {
    showCost(kNormal);
}

void PubForm::onUpdateSeniorBtn() {
    showCost(kSenior);
}

void PubForm::showCost(const RefreshKind& kind) {
    gui::Image* image = kind.senior ? seniorCostImg : refreshCostImg;
    FontText* text = kind.senior ? seniorCostText : m_parts.refreshCostText;
    if (held(kind) == 0) {
        image->setPicture("all_jinbi.png");
        image->setScale(kGoldIconScale);
        text->setText(std::to_string(json::asInt(prices(), kind.goldKey)));
    } else {
        image->setPicture(kind.couponPicture);
        image->setScale(kCouponIconScale);
        text->setText(std::to_string(json::asInt(prices(), "wineReel")));
    }
}

void PubForm::greyRefreshButtons(bool grey) {
    const engine::Color3 tint = grey ? gui::kPressedTint : gui::kNormalTint;
    for (gui::Image* image : {refreshCostImg, seniorCostImg}) image->setColor(tint);
    for (FontText* text : {m_parts.refreshCostText, seniorCostText})
        text->setForeColor(grey ? gui::kPressedTint : kCostColour);
}

// The fast refresh

void PubForm::onFaskRefreshClicked() {
    if (json::asInt(thePlayer().vipPower(), "faskA") == 0) {
        return gui::showTipID("recruit21", tag1(Player::kFastRefreshVipLevel, "green_1"));
    }
    if (hasSpecialCandidate()) {
        return gui::showMessageBoxID("recruit12", AlertHandler::onYes(this, &PubForm::onFastRefresh),
                                     MT_YESNO);
    }
    onFastRefresh();
}

void PubForm::onFastRefresh() {
    gui::showMessageBoxID("recruit23", AlertHandler::onYes(this, &PubForm::onRealFastRefresh), MT_YESNO);
}

void PubForm::onRealFastRefresh() {
    if (requireGold(kFastRefreshGold, "main07")) setFastUpdate();
}

void PubForm::setFastUpdate() {
    for (gui::Button* button : {fastRefreshBtn, m_parts.refreshBtn, seniorBtn}) {
        if (button) button->setEnable(false);
    }
    greyRefreshButtons(true);
    m_parts.moneyBar->setFlag(false);
    ui().m_lockType = LOCKSCREEN_TRANSPARENT;
    m_fastPending = true;
    m_rolling = true;
    thePlayer().requipFastAdv();
    rollCards();
    for (PartnerItem* card : m_parts.cards) card->setIsTouchable(false);
    schedule(&PubForm::rollCards, kRollSeconds);
}

Json::Value PubForm::getRandObject() const {
    const Json::Value& names = tables().partnerName();
    Json::Value offer(Json::objectValue);
    const std::string first = pickFrom(json::at(names, "FirstName"));
    offer["name"] = first + "-" + pickFrom(json::at(names, "MaleName"));
    const int occ = engine::Random::below(kRolledOccupations) + 1;
    offer["occ"] = occ;
    const int head = kHeadsPerOccupation * occ - engine::Random::below(kRolledHeads);
    offer["img"] = json::asString(tables().adventHead(), head, "img");
    const int subOcc = engine::Random::below(kRolledOccupations) + 1;
    offer["subOcc"] = subOcc;
    for (const char* key : {"hp", "str", "def"}) offer[key] = json::asInt(tables().adventAtt(), subOcc, key);
    offer["isSuper"] = 0;
    offer["needCoin"] = kRolledCoin;
    const bool fine = engine::Random::below(kFineChance) == kFineChance - 1;
    offer["quality"] = fine ? 2 : 1;
    const int growth = engine::Random::below(kGrowthSpread) + (fine ? kFineGrowth : kPlainGrowth);
    offer["totalRate"] = static_cast<float>(growth) / 100;
    return offer;
}

void PubForm::rollCards() {
    for (int i = 0; i < kCards; ++i) {
        auto offer = std::make_unique<RecruitableAdventurer>(getRandObject());
        m_parts.cards[i]->update(offer.get());
        m_rolled[i] = std::move(offer);
    }
    evenNames();
}

void PubForm::onFastUpdate(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    m_fastPending = false;
    if (json::asInt(reply, "noSuperAvail") == 1) {
        gui::showTipID("recruit22");
        return stopRoll();
    }
    fastMoney = json::asInt(reply, "money");
    fastSpendMoney = json::asInt(reply, "spendMoney");
    fastUsedItems = json::size(reply, "useItem");
    // The reply to a request sent again after a failure finds the old offer back on touchable cards, whose
    // records the new list has just replaced: it is shown at once, not after a roll that no longer runs.
    if (!m_rolling) return endUpdate();
    scheduleOnce(&PubForm::endUpdate,
                 static_cast<float>(engine::Random::below(kRevealSpread) + kLeastRevealSeconds));
}

void PubForm::stopRoll() {
    unschedule(&PubForm::rollCards);
    unschedule(&PubForm::endUpdate);
    m_rolling = false;
    fillCards();
    // The made-up offers are gone, so every card may take clicks again; a hidden one takes none until it
    // shows a candidate of the player's.
    for (PartnerItem* card : m_parts.cards) card->setIsTouchable(true);
    for (auto& rolled : m_rolled) rolled.reset();
    for (gui::Button* button : {fastRefreshBtn, m_parts.refreshBtn, seniorBtn}) {
        if (button) button->setEnable(true);
    }
    greyRefreshButtons(false);
    m_parts.moneyBar->setFlag(true);
}

void PubForm::endUpdate() {
    stopRoll();
    thePlayer().setMoney(fastMoney);
    gui::showTipID("recruit25", tag1(fastSpendMoney, "green_1"));
    onUpdateRefreshBtn();
    m_parts.refreshCouponCount->setText(thePlayer().m_kitbag->getGoodsItemCount(kNormal.coupon),
                                        fastUsedItems > 0);
    if (!hasSpecialCandidate()) ui().offerRecharge("recruit18");
}

void PubForm::onEndUpdate() {
    // A fast refresh that failed or was refused leaves the offers as they were.
    if (std::exchange(m_fastPending, false)) stopRoll();
    unschedule(&PubForm::rollCards);
    // The tutorial keeps the pub still until the first card is there; without the list the player may leave.
    m_listPending = false;
    if (!m_parts.cards[0]->isVisible() && !m_guide.isOpen()) m_bTouchEnabled = true;
}

void PubForm::onRetryOffered() {
    // A hunt whose request may be sent again shows the offer as it was meanwhile; its reply, if it comes, is
    // shown at once.
    if (m_fastPending) stopRoll();
}

// After a pub reply

void PubForm::onRefreshRepute(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    if (json::size(reply) > 0) {
        const std::string used = json::asString(reply, "useItem", 0, "itemID");
        if (used == kNormal.coupon) m_parts.refreshCouponCount->setText(held(kNormal), true);
        if (used == kSenior.coupon) m_parts.seniorCouponCount->setText(held(kSenior), true);
    }
    onUpdateRefreshBtn();
    onUpdateSeniorBtn();
    showCandidates();
}

void PubForm::getPubRepute() {
    const int value = thePlayer().getFameValue();
    if (lastFameValue == value) return;
    const Size size = m_parts.backImage->getContentSize();
    m_parts.reputePlate->removeFromParent();
    auto* plate = m_parts.reputePlate =
        addImage(m_parts.backImage, "all_mingshengkuang.png", at(size.width - 735, size.height - 605).z(6));
    lastFameValue = value;

    // Five segments; a fame maximum below 5 has no unit to fill them by, and leaves the plate empty.
    const int unit = thePlayer().getFameMax() / 5;
    if (unit <= 0 || value <= 0) return;
    const Size plateSize = plate->getContentSize();
    const float segment = plateSize.width / 5;
    const float y = plateSize.height * 0.5f;
    const int full = value / unit;
    for (int i = 0; i < full; ++i) {
        auto* cap = addImage(plate, "all_tiao_zuo.png", at(i * segment + 5 - i, y).z(1));
        const float capWidth = cap->getContentSize().width;
        auto* middle = attach(plate, createInst<gui::SpliceImageWith1>(getRoot(), "all_tiao_zhong.png",
                                                                       Rect{0, 0, segment - 8, 20}));
        const float middleWidth = middle->getContentSize().width;
        place(middle, at(i * segment + 2 - i + capWidth + middleWidth * 0.5f, y).z(1));
        auto* right = addImage(plate, "all_tiao_zuo.png", unplaced().z(1));
        right->setFlipX(true);
        place(right, at(i * segment + capWidth + middleWidth + right->getContentSize().width * 0.5f - i, y));
    }
    if (const int rest = value % unit) {
        auto* cap = addImage(plate, "all_tiao_zuo.png", at(full * segment + 5 - full, y).z(1));
        const float width = rest * static_cast<int>((segment - 4) / unit);
        attach(plate,
               createInst<gui::SpliceImageWith1>(getRoot(), "all_tiao_zhong.png", Rect{0, 0, width, 20}),
               at(cap->getPositionX() + cap->getContentSize().width * 0.5f, y).anchor(kLeft).z(1));
    }
}

void PubForm::getPointMessage() {
    m_parts.beerImage->stopAllActions();
    m_parts.beerImage->setPicture("other_beer.png");
    const Size size = m_parts.backImage->getContentSize();
    m_parts.reputePlate->removeFromParent();
    m_parts.reputePlate =
        addImage(m_parts.backImage, "all_mingshengkuang.png", at(size.width - 735, size.height - 605).z(6));
    m_parts.refreshBtn->clickTarget = true;
}

void PubForm::crownCartoonAction() {
    if (auto* crown = animations().getAnimate("other_star_Animate")) {
        m_parts.beerImage->runAction(act::repeatForever(crown));
    }
}
