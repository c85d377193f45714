// The rank-up page: the soul that the next rank-up takes, the values before and after it, and the flash of
// light that flies to the new star.

#include "Classes/Formatting.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

// Builds the rank-up page, keeps its numbers current and plays the flash after a rank-up.
// upgradeInit creates the widgets and then sets the teammate, and updateUpgrade fills in soul
// count, button and values. The confirm button checks the souls and calls onSoulUp. The flash is a
// chain on the single sprite m_upEffect: SoulUpCallBack, fgAnimateCallBack, xxMoveCallBack,
// xxAnimateCallBack. Confirming and paging are locked from its first step to its last, so every
// way out of the chain has to pass through xxAnimateCallBack.
constexpr char kAnimations[] = "datas/picture/cartoon/equip/xx.xml";
constexpr char kRestingEffect[] = "fg_1.png";
constexpr float kFlightSeconds = 0.5f;
constexpr Vec2 kQualityFlashShift{36, 24};
// Serves both as the cap on rank-ups in updateUpgrade and as the step at which xxMoveCallBack
// shows the quality flash.
constexpr int kMostRankUps = 5;
constexpr float kSoulPlaceX = 0.6f;
constexpr float kSoulPlaceY = 0.7f;
constexpr int kCountGap = 4;
constexpr float kDividerWidth = 400;

constexpr int kRowFontSize = 22;
constexpr int kFirstRowY = 280;
constexpr int kRowPitch = 40;
constexpr int kColumns[] = {520, 640, 710, 850};
/// Growth, life, attack and defence, top to bottom.
constexpr const char* kRowKeys[] = {"item414", "item152", "item247", "item248"};
// Read by the same index as kRowKeys and kNextValueKeys: the arrays must keep the same length and
// order, with the growth rate first, since row 0 is formatted as a decimal.
constexpr const char* kNowValueKeys[] = {"totalRate", "hp", "str", "def"};
constexpr const char* kNextValueKeys[] = {"totalRateN", "hpN", "strN", "defN"};

/// Souls needed for the next rank-up at each "star" from 1.
constexpr int kSoulsForStar[] = {1, 2, 4, 6, 9};
constexpr int kSoulsOutOfRange = 100;

Team& team() {
    return thePlayer().currentTeam();
}

// Cuts the fraction off toward zero, so 123.9 becomes 123.
int truncated(float value) {
    return static_cast<int>(value);
}

// Goes from the teammate's resID through the playerNormal table to an item id, which serves as key
// both in the item table and for the kitbag's soul count.
std::string soulOf(const Teammate& teammate) {
    return json::asString(tables().playerNormal(), teammate.queryStr("resID"), "soul");
}

}  // namespace

// Star 3 needs 4 souls and star 5 needs 9. A star outside 1 to 5 yields 100, which also keeps the
// index within the table.
int TeammateInfoForm::getSoulNum(int star) {
    return star >= 1 && star <= std::ssize(kSoulsForStar) ? kSoulsForStar[star - 1] : kSoulsOutOfRange;
}

// The widgets are built before setTeamateInfo, so that they exist when a teammate is shown. The
// one named by m_teammateResID comes first; if it is empty or not found, the first in the sorted
// order is taken, and with no one in the list the teammate is null.
void TeammateInfoForm::upgradeInit() {
    buildPackageRow();
    buildSoulSlot();
    buildUpgradePanel();
    const std::vector<Teammate*> seniors = sortedTeammates();
    Teammate* shown = m_teammateResID.empty() ? nullptr : team().getTeamateByResID(m_teammateResID);
    if (!shown && !seniors.empty()) shown = seniors.front();
    setTeamateInfo(shown);
    // With fewer than two teammates there is nothing to page to.
    if (seniors.size() < 2) m_teamPageView->moveReceiver = false;
}

/// The bag's button beside the strengthening one, and the tip that souls come from missions.
void TeammateInfoForm::buildPackageRow() {
    const float W = m_board->getWidth();
    const float H = m_board->getHeight();
    // Added unplaced first, because the position depends on the button's own width.
    m_packageBtn =
        addButton(m_board, "team_beibao.png", unplaced().z(4), this, &TeammateInfoForm::onPackageBtnClicked);
    const Vec2 strengthen = m_strengthenBtn->getPosition();
    place(m_packageBtn,
          at(truncated(strengthen.x + 20 + (m_strengthenBtn->getWidth() + m_packageBtn->getWidth()) * 0.5f),
             truncated(strengthen.y))
              .z(4));

    addImage(m_board, "login_tishi.png", at(truncated(0.58f * W), truncated(0.57f * H)).z(4));
    const FontStyleMap highlight{{"*tag1*", {tr("package12"), "cyan_2"}}};
    auto* tip = addText(m_board, "", {"white_1", 22}, unplaced().z(4));
    setStyledText(tip, tr("package11"), highlight);
    place(tip, at(truncated(0.6f * W), truncated(0.57f * H)).anchor(kLeft).z(4));
}

/// The teammate's soul with its count, the effect of an advance, and the way to the pub for more.
void TeammateInfoForm::buildSoulSlot() {
    const float W = m_board->getWidth();
    const float H = m_board->getHeight();
    addImage(m_board, "all_mingchengkuang.png", at(truncated(0.74f * W), truncated(0.84f * H)).z(3));
    addText(m_board, tr("item15"), "white_1", at(truncated(0.74f * W), truncated(0.84f * H)).z(4));
    auto* slot = addImage(m_board, "all_landi.png", at(truncated(0.6f * W), truncated(0.7f * H)).z(3));
    m_soulIcon = addImage(m_board, "npc_sword_sp3.png", at(truncated(0.6f * W), truncated(0.7f * H)).z(4));
    const Size icon = m_soulIcon->getContentSize();
    // A child of the icon, so its place is a share of the icon's size and not of the board's.
    m_soulQuality =
        addImage(m_soulIcon, "all_B.png",
                 at(truncated(0.215f * icon.width), truncated(0.87f * icon.height)).scaled(0.6f).z(4));
    // Loaded while the page is built, ahead of the getAnimate calls that the flash makes.
    animations().loadAnimations(kAnimations);
    m_upEffect = addImage(m_board, kRestingEffect, unplaced().anchor(kBottomLeft).z(10).hidden());
    restUpEffect();

    m_soulNameText =
        addText(m_board, "", "white_1", at(truncated(0.68f * W), truncated(0.72f * H)).anchor(kLeft).z(3));
    // The position is only a placeholder: updateUpgrade moves the count behind the soul's name
    // once the width of that name is known.
    m_soulCountText = addText(m_board, "", "white_1", at(0, 0).anchor(kLeft).z(3));
    m_pubBtn =
        addButton(m_board, "team_jiuguan.png", unplaced().z(3), this, &TeammateInfoForm::onPubBtnClicked);
    place(m_pubBtn,
          at(truncated(slot->getPositionX() + 20 + (slot->getWidth() + m_pubBtn->getWidth()) * 0.5f),
             truncated(0.65f * H))
              .z(3));
}

/// What an advance gives, and its button.
void TeammateInfoForm::buildUpgradePanel() {
    const float W = m_board->getWidth();
    const float H = m_board->getHeight();
    addImage(m_board, "all_mingchengkuang.png", at(truncated(0.74f * W), truncated(0.5f * H)).z(3));
    addText(m_board, tr("item417"), "white_1", at(truncated(0.74f * W), truncated(0.5f * H)).z(4));
    buildUpgradeRows();
    addTiled(m_board, "all_fengexian.png", {kDividerWidth, gui::kAutoSize},
             at(truncated(0.74f * W), truncated(0.15f * H)).z(3));
    m_upConfirmBtn =
        addButton(m_board, "team_jinjie1.png", at(truncated(0.74f * W), truncated(0.1f * H)).z(4), this,
                  &TeammateInfoForm::onUpConfirmBtnClicked);
    // Stands in the same spot as the confirm button; updateUpgrade shows one of the two and hides
    // the other.
    m_upMaxText = addText(m_board, tr("item422"), {"red_2", kRowFontSize},
                          at(truncated(0.74f * W), truncated(0.1f * H)).z(4).hidden());
}

void TeammateInfoForm::buildUpgradeRows() {
    for (int i = 0; i < std::ssize(kRowKeys); ++i) {
        // Each row lies 40 below the last: y is 280, 240, 200 and 160.
        const int y = kFirstRowY - kRowPitch * i;
        const Placement row = at(0, y).anchor(kLeft).z(4);
        const std::string name = tr(kRowKeys[i]);
        addText(m_board, tr("item415") + name, {"cyan_2", kRowFontSize}, row.offset(kColumns[0], 0));
        m_curAttrValues[i] = addText(m_board, "", {"white_3", kRowFontSize}, row.offset(kColumns[1], 0));
        addText(m_board, tr("item416") + name, {"cyan_2", kRowFontSize}, row.offset(kColumns[2], 0));
        m_nextAttrValues[i] = addText(m_board, "", {"green_3", kRowFontSize}, row.offset(kColumns[3], 0));
    }
}

// Does nothing on the bag page or without a teammate. Everything is read afresh from the teammate,
// the tables and the kitbag, so it can be called again after any change.
void TeammateInfoForm::updateUpgrade() {
    if (m_isPackage || !m_curTeammate) return;
    const Teammate& teammate = *m_curTeammate;
    const std::string colour = qualityColour(teammate.queryStr("quality"));
    const std::string soul = soulOf(teammate);
    const Json::Value& soulConfig = json::at(tables().item(), soul);
    m_soulIcon->setPicture(json::asString(soulConfig, "iconPath"));
    const std::string soulQuality = json::asString(soulConfig, "quality");
    // An empty quality is taken as 0, because std::stoi throws on an empty string.
    m_soulQuality->setPicture(
        Adventurer::getSmallerQualityImgPath(soulQuality.empty() ? 0 : std::stoi(soulQuality)));

    // After the last rank-up the soul no longer matters: the teammate's own name replaces the
    // soul's, and the count and the button are hidden.
    if (teammate.queryInt("rankUpTimes") >= kMostRankUps) {
        m_upMaxText->setVisible(true);
        m_upConfirmBtn->setVisible(false);
        m_soulNameText->setText(teammate.queryStr("name"));
        m_soulCountText->setVisible(false);
    } else {
        m_upMaxText->setVisible(false);
        m_upConfirmBtn->setVisible(true);
        m_soulNameText->setText(json::asString(soulConfig, "name"));
        const int owned = thePlayer().m_kitbag->getSoulCount(soul);
        const int needed = getSoulNum(teammate.queryInt("star"));
        m_soulCountText->setText("(" + std::to_string(owned) + "/" + std::to_string(needed) + ")");
        // The name's text must be set before this, since its width is used: a name at x 680 that
        // is 90 wide puts the count at 680 + 90 + 4 = 774.
        m_soulCountText->setPosition(
            truncated(m_soulNameText->getPositionX() + m_soulNameText->getWidth() + kCountGap),
            truncated(m_soulNameText->getPositionY()));
        // Having exactly enough is green: 4 of 4 is green, 3 of 4 red.
        m_soulCountText->setKey(owned < needed ? "red_1" : "green_1");
        m_soulCountText->setVisible(true);
    }
    m_soulNameText->setKey(colour);

    for (int i = 0; i < std::ssize(kRowKeys); ++i) {
        if (i == 0) {
            m_curAttrValues[i]->setText(formatTwoDecimals(teammate.queryFloat(kNowValueKeys[i])));
            m_nextAttrValues[i]->setText(formatTwoDecimals(teammate.queryFloat(kNextValueKeys[i])));
        } else {
            m_curAttrValues[i]->setText(std::to_string(teammate.queryInt(kNowValueKeys[i])));
            m_nextAttrValues[i]->setText(std::to_string(teammate.queryInt(kNextValueKeys[i])));
        }
    }
}

// The count is read from the kitbag at the moment of the tap and not from the label. At star 2 one
// soul brings up the tip, two go on to onSoulUp.
void TeammateInfoForm::onUpConfirmBtnClicked() {
    if (!m_curTeammate) return;
    const int owned = thePlayer().m_kitbag->getSoulCount(soulOf(*m_curTeammate));
    if (owned < getSoulNum(m_curTeammate->queryInt("star"))) return gui::showTipID("upgrade5");
    m_curTeammate->onSoulUp();
}

// Starts from the soul in the selected cell of the bag. The item table's "advID" for that soul
// must equal the resID of one of the senior teammates; the screen is then opened anew on the
// rank-up page for that teammate, and this form is dropped.
void TeammateInfoForm::onSoulUpBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (Teammate* again = team().getTeamateByResID(m_teammateResID)) setTeamateInfo(again);
    const std::vector<Teammate*> seniors = team().seniorTeammates();
    const EquipBar* cell = selectedCell();
    const Item* soul = cell ? cell->getItem() : nullptr;
    if (seniors.empty() || !soul) return gui::showTipID("upgrade4");
    const std::string adventurer = json::asString(tables().item(), soul->queryStr("itemID"), "advID");
    const bool senior = std::ranges::any_of(
        seniors, [&](const Teammate* each) { return each->queryStr("resID") == adventurer; });
    if (!senior) return gui::showTipID("upgrade4");
    if (ui().showWarehouseForm(false, adventurer)) dropForm();
}

// The flash of a rank-up

void TeammateInfoForm::SoulUpCallBack() {
    if (m_isPackage || !m_upEffect) return;
    m_upEffect->setVisible(true);
    m_upEffect->runAction(act::sequence(animations().getAnimate("fgAnimate"),
                                        act::call(this, &TeammateInfoForm::fgAnimateCallBack)));
    lockForAnimation(true);
}

void TeammateInfoForm::fgAnimateCallBack() {
    TeamPanel* panel = shownPanel();
    // Without a panel or a teammate there is no star to fly to, but the last step must still run,
    // or the page would stay locked.
    if (!panel || !m_curTeammate) return xxAnimateCallBack();
    m_upEffect->setPicture("xx_01.png");
    const engine::Rect star = panel->getStarPoint(m_curTeammate->queryInt("star"));
    // The star's place is turned from world coordinates into those of the sprite's parent, in
    // which moveTo works.
    const Vec2 target = m_upEffect->getParent()->convertToNodeSpace(star.origin);
    m_upEffect->runAction(act::sequence(act::moveTo(kFlightSeconds, target),
                                        act::call(this, &TeammateInfoForm::xxMoveCallBack)));
}

void TeammateInfoForm::xxMoveCallBack() {
    TeamPanel* panel = shownPanel();
    if (!panel || !m_curTeammate) return xxAnimateCallBack();
    // The panel is redrawn only now, so the new star appears as the light reaches it.
    panel->setTeamateInfo(m_curTeammate, m_teamPageView->itemNum() > 1);
    const Teammate& teammate = *m_curTeammate;
    FontStyleMap tags{{"*tag1*", {teammate.queryStr("name"), "green_1"}}};
    const int rankUps = teammate.queryInt("rankUpTimes");
    // After 3 rank-ups the remainder is 3, so the star flash plays and the tip gives the star
    // number. After 5 it is 0, so the flash moves to the occupation icon and the tip names the
    // quality.
    if (rankUps % kMostRankUps != 0) {
        m_upEffect->runAction(act::sequence(animations().getAnimate("xxAnimate"),
                                            act::call(this, &TeammateInfoForm::xxAnimateCallBack)));
        tags["*tag2*"] = {std::to_string(teammate.queryInt("star")), "green_1"};
        gui::showTipID("upgrade1", tags);
    } else {
        const Vec2 q = m_upEffect->getParent()->convertToNodeSpace(panel->getOccIconPoint().origin);
        m_upEffect->setPicture("sj_01.png");
        m_upEffect->setPosition(truncated(q.x - kQualityFlashShift.x), truncated(q.y - kQualityFlashShift.y));
        m_upEffect->runAction(act::sequence(animations().getAnimate("sjAnimate"),
                                            act::call(this, &TeammateInfoForm::xxAnimateCallBack)));
        tags["*tag2*"] = {json::asString(tables().quality(), teammate.queryStr("quality"), "name1"),
                          "green_1"};
        gui::showTipID("upgrade2", tags);
    }
    update();
}

// The end of the chain, also called directly when an earlier step cannot go on.
void TeammateInfoForm::xxAnimateCallBack() {
    restUpEffect();
    lockForAnimation(false);
}

// The sprite is anchored at its bottom left, so half its size is taken off to centre it on the
// soul: on a board of 1000 by 600, a picture of 100 by 80 goes to (550, 380). The picture is set
// first because the size depends on it.
void TeammateInfoForm::restUpEffect() {
    m_upEffect->setPicture(kRestingEffect);
    const Size size = m_upEffect->getContentSize();
    m_upEffect->setPosition(truncated(kSoulPlaceX * m_board->getWidth() - 0.5f * size.width),
                            truncated(kSoulPlaceY * m_board->getHeight() - 0.5f * size.height));
    m_upEffect->setVisible(false);
}

void TeammateInfoForm::lockForAnimation(bool locked) {
    m_upConfirmBtn->clickTarget = !locked;
    // Unlocking must not turn paging on for a lone teammate, the same rule as in upgradeInit.
    m_teamPageView->moveReceiver = !locked && sortedTeammates().size() > 1;
}
