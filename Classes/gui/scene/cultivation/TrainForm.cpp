/*
 * Runs a wash as a round trip: a click sends the request, GBE_CULTIVATION_DONE shows the changes,
 * and accepting sends a second request that GBE_CULTIVATION_CONFIRMED answers. The form switches
 * between two states, wash buttons or accept and cancel, which stand in the same places. init
 * creates the widgets unplaced, layout hands them to a layer for their positions, and update fills
 * them from the teammate's record. The teammate is kept by id and looked up afresh in each handler
 * that needs it.
 */
#include "Classes/gui/scene/cultivation/TrainForm.h"

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/CultureStoneBar.h"
#include "Classes/gui/widget/GoldBar.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

constexpr Size kBoardSize{766, 500};
constexpr int kChainLength = 100;
constexpr int kChainInset = 30;

constexpr Size kPanelBackSize{726, 366};
constexpr float kPortraitScale = 0.8f;
constexpr float kNameGap = 2;
constexpr float kStarX = 13;
constexpr float kStarPitch = 35;
constexpr float kStarY = 3;
constexpr int kStarZ = 3;

constexpr float kBarWidth = 126;
constexpr int kBarInset = 3;
constexpr int kExpBarShift = 1;
constexpr int kExpBarGrow = 2;
constexpr int kValueSize = 22;

/// Ranks of quality below this earn no stars, and five rank-ups or more show a single one.
constexpr int kLeastStarredQuality = 3;
constexpr int kRankUpsForOneStar = 4;

/// The hint under the buttons is a nicety: without its message the form shows none.
std::string hintLine() {
    return json::asString(tables().messageBox(), "team21");
}

// Yields null when the current team has no such teammate. Callers check for that at each use,
// since the team may change while the form is open.
Teammate* findShown(const std::string& id) {
    return thePlayer().currentTeam().getTeamateByID(id);
}

}  // namespace

TrainForm::TrainForm(gui::Root* root, std::string teammateID)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), m_teammateID(std::move(teammateID)) {}

bool TrainForm::init() {
    // The teammate is checked before any of this form's own widgets are built, so update and the
    // handlers start from one that exists.
    if (!ChainWoodForm::init() || !findShown(m_teammateID)) return false;
    setTitleImg("team_peiyangbiaoti.png");
    m_parts.panelBack = addPanel(m_board, "all_di6_", kAllPieces, kPanelBackSize, unplaced());
    m_parts.goldBar = add<gui::GoldBar>(m_board, unplaced());
    m_parts.stoneBar = add<gui::CultureStoneBar>(m_board, unplaced());
    m_parts.hintIcon = addImage(m_board, "login_tishi.png", unplaced());
    m_parts.hintText = addText(m_board, hintLine(), "white_2", unplaced());
    buildTeammate();
    buildButtons();
    buildAttributes();
    listen(GBE_CULTIVATION_DONE, &TrainForm::onTrainCB);
    listen(GBE_CULTIVATION_CONFIRMED, &TrainForm::onTrainSureCB);
    return true;
}

void TrainForm::buildTeammate() {
    auto* frame = m_parts.portraitFrame = addImage(m_board, "team_banshendi.png", unplaced());
    // The portrait is a child of the frame and centred here, so the layer has to place only the
    // frame.
    m_parts.portraitImg = addImage(frame, "npc_gun_1.png", centreOf(frame).scaled(kPortraitScale));
    m_parts.qualityImg = addImage(m_board, "all_D.png", unplaced());
    m_parts.restingImg = addImage(m_board, "team_xiuxizhong.png", unplaced());
    m_parts.levelText = addText(m_board, "", "white_1", unplaced());
    // The name is a child of the level text and moves with it. update gives it its place, as that
    // depends on the level text's width.
    m_parts.nameText = addText(m_parts.levelText, "", "white_1", unplaced().anchor(kLeft));
    for (int k = 0; k < std::ssize(m_starImgs); ++k) {
        // The stars stand at x = 13, 48, 83, 118 and 153 in the frame, and stay hidden until
        // showStars decides on them.
        m_starImgs[k] = addImage(frame, "team_xingxingdi.png",
                                 at(kStarX + kStarPitch * k, kStarY).anchor(kBottomLeft).z(kStarZ).hidden());
    }
    m_parts.expLabelImg = addImage(m_board, "all_EXP.png", unplaced());
    m_parts.expBar = addExpBar(m_board, unplaced(), kBarWidth);
    m_parts.expBar->setLeftInterval(kBarInset, kExpBarShift, kExpBarGrow);
}

void TrainForm::buildButtons() {
    m_parts.cancelBtn =
        addButton(m_board, "all_quxiao.png", unplaced(), this, &TrainForm::onCancelBtnClicked);
    m_parts.sureBtn = addButton(m_board, "all_jieshou.png", unplaced(), this, &TrainForm::onSureBtnClicked);
    m_parts.trainBtn =
        addButton(m_board, "team_putongpeiyang.png", unplaced(), this, &TrainForm::onTrainBtnClicked);
    m_parts.stoneCostText = addText(m_parts.trainBtn, "", "yellow_2", unplaced());
    m_parts.goldTrainBtn =
        addButton(m_board, "team_peiyang.png", unplaced(), this, &TrainForm::onGoldTrainBtnClicked);
    m_parts.goldCostText = addText(m_parts.goldTrainBtn, "", "yellow_2", unplaced());
}

void TrainForm::buildAttributes() {
    m_parts.barFrame = addImage(m_board, "team_xinshuxingkuang.png", unplaced());
    // The pairs hold the addresses of the members in m_parts, so the loop stores each new widget
    // through them.
    for (auto [bar, text] :
         {std::pair{&m_parts.hpBar, &m_parts.hpText}, std::pair{&m_parts.strBar, &m_parts.strText},
          std::pair{&m_parts.defBar, &m_parts.defText}}) {
        *bar = addBar(m_board, unplaced(), kBarWidth, "all_lvtiao");
        (*bar)->m_pText->setVisible(false);
        *text = addText(*bar, "", {"white_1", kValueSize}, centreOf(*bar).exact());
    }
    m_parts.changeFrame = addImage(m_board, "team_shuxingkuang.png", unplaced());
    for (auto [arrow, change] : {std::pair{&m_parts.hpArrowImg, &m_parts.hpChangeText},
                                 std::pair{&m_parts.strArrowImg, &m_parts.strChangeText},
                                 std::pair{&m_parts.defArrowImg, &m_parts.defChangeText}}) {
        *arrow = addImage(m_board, "team_ss.png", unplaced());
        *change = addText(m_board, "", "green_1", unplaced());
    }
}

// m_parts does not hold the frame's current widgets, so a copy gets them from frameParts through
// its FrameParts base before the layer sees it. Filling a copy also lets the method stay const.
void TrainForm::layout(Layer& layer) const {
    Parts parts = m_parts;
    static_cast<FrameParts&>(parts) = frameParts();
    layer.fit(parts);
}

// Ties the record's field names to the widgets that show them. The pointers are copied from
// m_parts, so this is of use only after buildAttributes. The order, hit points, strength, defence,
// is the one onTrainCB relies on.
std::array<TrainForm::AttributeRow, 3> TrainForm::rows() const {
    return {
        {{"upHp", "upHpMax", m_parts.hpBar, m_parts.hpText, m_parts.hpArrowImg, m_parts.hpChangeText},
         {"upStr", "upStrMax", m_parts.strBar, m_parts.strText, m_parts.strArrowImg, m_parts.strChangeText},
         {"upDef", "upDefMax", m_parts.defBar, m_parts.defText, m_parts.defArrowImg, m_parts.defChangeText}}};
}

// What the form shows

void TrainForm::update() {
    const Teammate* teammate = findShown(m_teammateID);
    if (!teammate) return;
    m_parts.portraitImg->setPicture(teammate->queryStr("img"));
    m_parts.qualityImg->setPicture(qualityLook(*teammate, "path2"));
    showStars(*teammate);

    const std::string colour = qualityLook(*teammate, "color");
    m_parts.levelText->setText(tr("item86") + teammate->queryStr("level"));
    m_parts.levelText->setKey(colour);
    m_parts.nameText->setText(teammate->queryStr("name"));
    m_parts.nameText->setKey(colour);
    // The name follows the level text, whose width changes with the level, so it is placed after
    // that text is set: a width of 60 puts the name at x = 62.
    place(m_parts.nameText,
          at(m_parts.levelText->getWidth() + kNameGap, m_parts.levelText->getHeight() / 2).anchor(kLeft));
    const bool fights = thePlayer().m_battleArray->isInFormation(m_teammateID);
    m_parts.restingImg->setPicture(fights ? "team_chuzhan.png" : "team_xiuxizhong.png");
    showExp(m_parts.expBar, *teammate);

    m_parts.stoneCostText->setText(std::to_string(teammate->getNeedStone()));
    m_parts.goldCostText->setText(teammate->queryStr("washMoney"));
    bool atCap = true;
    // Washing stops only when all three values equal their caps: 50/50, 50/50 and 49/50 still
    // leaves both buttons enabled.
    for (const AttributeRow& row : rows()) {
        row.bar->setMaxValue(teammate->queryInt(row.cap));
        row.bar->setValue(teammate->queryInt(row.value));
        row.text->setText(teammate->queryStr(row.value) + "/" + teammate->queryStr(row.cap));
        atCap = atCap && teammate->queryInt(row.value) == teammate->queryInt(row.cap);
    }
    m_parts.trainBtn->setEnable(!atCap);
    m_parts.goldTrainBtn->setEnable(!atCap);
    // Each update ends in the wash state, so a result still on show disappears from the form.
    showWashState();
}

// The rank-up test comes first and outweighs quality. Five rank-ups light the first star alone;
// otherwise quality 2 shows none, and quality 3 with star 2 shows two lit and three empty ones.
void TrainForm::showStars(const Teammate& teammate) {
    const int quality = teammate.queryInt("quality");
    const int stars = teammate.queryInt("star");
    const int rankUps = teammate.queryInt("rankUpTimes", 0);
    for (int k = 0; k < std::ssize(m_starImgs); ++k) {
        gui::Image* star = m_starImgs[k];
        if (rankUps > kRankUpsForOneStar) {
            star->setPicture("team_xingxing.png");
            star->setVisible(k == 0);
        } else if (quality < kLeastStarredQuality) {
            star->setVisible(false);
        } else {
            star->setPicture(k < stars ? "team_xingxing.png" : "team_xingxingdi.png");
            star->setVisible(true);
        }
    }
}

// The counterpart of the switch in onTrainCB: accept and cancel go, the wash buttons return with
// their costs, and the change rows are hidden.
void TrainForm::showWashState() {
    m_parts.cancelBtn->setVisible(false);
    m_parts.sureBtn->setVisible(false);
    for (gui::Widget* widget : std::initializer_list<gui::Widget*>{
             m_parts.trainBtn, m_parts.goldCostText, m_parts.goldTrainBtn, m_parts.stoneCostText}) {
        widget->setVisible(true);
    }
    setChangesVisible(false);
}

void TrainForm::setChangesVisible(bool visible) {
    for (const AttributeRow& row : rows()) {
        row.arrow->setVisible(visible);
        row.change->setVisible(visible);
    }
}

// Washing and accepting

void TrainForm::onTrainBtnClicked(BaseObject*, const vek::EventArg&) {
    Teammate* teammate = findShown(m_teammateID);
    if (!teammate) return;
    // Having exactly the cost is enough: 10 stones pay for a wash that needs 10, while 9 bring up
    // the tip and send nothing.
    if (teammate->getNeedStone() > m_parts.stoneBar->getNum()) {
        gui::showTipID("team37");
        return;
    }
    // The argument tells the two washes apart: "1" from the stone button, "0" from the gold one.
    teammate->sendTrain("1");
}

void TrainForm::onGoldTrainBtnClicked(BaseObject*, const vek::EventArg&) {
    Teammate* teammate = findShown(m_teammateID);
    if (!teammate) return;
    // Too little money sends no request; the box asks, and only a yes opens the charge form.
    if (teammate->queryInt("washMoney") > thePlayer().queryInt("money")) {
        gui::showMessageBoxID("team18", {this, &TrainForm::onTrainFailMessageBox}, MT_YESNO);
        return;
    }
    teammate->sendTrain("0");
}

void TrainForm::onTrainFailMessageBox(MBCLICK_TYPE button) {
    if (button == MBCLICK_YES) ui().showChargeForm();
}

void TrainForm::onTrainCB(const GBEventArg& arg) {
    // The stone count is refreshed before the lookup, so it is brought up to date even when the
    // teammate is no longer found.
    m_parts.stoneBar->onStoneChanged();
    if (!findShown(m_teammateID)) return;
    setChangesVisible(true);

    const CultivationGains& gains = arg.as<CultivationGains>();
    const auto rowsShown = rows();
    // These must stand in the order of rows(), because the loop pairs them by index.
    const int changes[] = {gains.hpAdd, gains.strAdd, gains.defAdd};
    for (std::size_t i = 0; i < rowsShown.size(); ++i) {
        // No change counts as a rise. The number is shown without its sign, so arrow and colour
        // carry it: -3 reads as a red 3 beside the other arrow, 0 as a green 0.
        const bool rises = changes[i] >= 0;
        rowsShown[i].arrow->setPicture(rises ? "team_ss.png" : "team_xj.png");
        rowsShown[i].change->setText(std::to_string(std::abs(changes[i])));
        rowsShown[i].change->setKey(rises ? "green_1" : "red_1");
    }
    // One falling attribute is enough to make onSureBtnClicked ask first: 4, 0, 2 gives true, but
    // 4, -1, 2 gives false.
    m_noFall = std::ranges::all_of(changes, [](int change) { return change >= 0; });

    m_parts.cancelBtn->setVisible(true);
    m_parts.sureBtn->setVisible(true);
    // The wash buttons must go while accept and cancel are up, as both pairs have the same
    // positions.
    for (gui::Widget* widget : std::initializer_list<gui::Widget*>{
             m_parts.trainBtn, m_parts.goldCostText, m_parts.goldTrainBtn, m_parts.stoneCostText}) {
        widget->setVisible(false);
    }
}

void TrainForm::onSureBtnClicked(BaseObject*, const vek::EventArg&) {
    if (m_noFall) {
        if (Teammate* teammate = findShown(m_teammateID)) teammate->sendTrainSure();
        return;
    }
    // Something would fall, so the request waits for the player's yes in onTrainSureMessageBox.
    gui::showMessageBoxID("team20", {this, &TrainForm::onTrainSureMessageBox}, MT_YESNO);
}

void TrainForm::onTrainSureMessageBox(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES) return;
    // The answer comes later than the click, so the teammate is looked up again; if it is gone,
    // nothing is sent.
    if (Teammate* teammate = findShown(m_teammateID)) teammate->sendTrainSure();
}

// Drops the result from view without sending a request. The bars need no refresh, since onTrainCB
// leaves them alone.
void TrainForm::onCancelBtnClicked(BaseObject*, const vek::EventArg&) {
    const Teammate* teammate = findShown(m_teammateID);
    if (!teammate) return;
    setChangesVisible(false);
    m_parts.cancelBtn->setVisible(false);
    m_parts.sureBtn->setVisible(false);
    m_parts.trainBtn->setVisible(true);
    m_parts.goldTrainBtn->setVisible(true);
    // Both costs are read again from the record, so the returning buttons show what the next wash
    // takes.
    m_parts.goldCostText->setText(teammate->queryStr("washMoney"));
    m_parts.goldCostText->setVisible(true);
    m_parts.stoneCostText->setText(std::to_string(teammate->getNeedStone()));
    m_parts.stoneCostText->setVisible(true);
}

void TrainForm::onTrainSureCB() {
    // Redraws the bars from the record and, through showWashState, brings the wash buttons back.
    update();
    gui::showTipID("team19");
}
