/*
 * Shows one of two bosses on the same board, chosen once in the constructor from the player's
 * activities. A Variant holds what differs between the two, such as pictures, table entry and rule
 * heights, and init passes the same inner panel to buildBoss for the left side and to buildRules
 * for the right. The start button opens the matching activity form and closes this one.
 */
#include "Classes/gui/scene/daily/DevInfoForm.h"

#include "Classes/entity/Activities.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/AttrItem.h"

namespace {

constexpr Size kBoardSize{746, 508};
constexpr int kChainLength = 83;
constexpr int kChainInset = 60;
constexpr Size kPanelSize{718, 432};
constexpr Size kInnerSize{710, 424};
constexpr Size kHeadFrameSize{172, 190};
// This limit itself is still written out in full; the short form begins at 100001.
constexpr int kLargestPlainHitPoints = 100000;
constexpr int kHitPointUnit = 10000;
constexpr float kRuleX = 260;
constexpr float kFirstRuleWidth = 410;
constexpr int kRewardCells = 3;

// The layout and texts that depend on the boss. The entry is the key in the activities table from
// which the target's name, the rules and the reward icons are read.
struct Variant {
    const char* title;
    const char* portrait;
    Size portraitSize;
    Vec2 portraitShift;
    const char* entry;
    /// The heights of the three rules.
    float rules[3];
};

// This name and kBandits below exist twice: here as a Variant and in DevInfoForm as a Kind. Inside
// the class's methods the plain name means the Kind, so they reach these constants through
// variantOf.
constexpr Variant kDemonLord{"activity_damowang.png", "monster_damowang.png", {154, 188}, {0, 0}, "A_TZDMW",
                             {320, 240, 206}};
constexpr Variant kBandits{"activity_daozie.png", "monsterh_whaidao01_3.png", {160, 200}, {-2, 7}, "A_DZJNL",
                           {310, 228, 198}};

// Any kind other than kBandits gets the demon lord's variant, so there is always one to refer to.
const Variant& variantOf(int kind) {
    return kind == DevInfoForm::kBandits ? kBandits : kDemonLord;
}

}  // namespace

// The kind is fixed here; a later change of m_isThief does not alter a form that is already open.
DevInfoForm::DevInfoForm(gui::Root* root)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset),
      m_activityKind(thePlayer().m_activities->m_isThief ? kBandits : kDemonLord) {}

// The division drops the remainder: 129999 is shown as 12 with the unit, and 100000 stays as it
// is.
std::string DevInfoForm::hitPointsText(int hitPoints) {
    if (hitPoints > kLargestPlainHitPoints) return std::to_string(hitPoints / kHitPointUnit) + tr("action14");
    return std::to_string(hitPoints);
}

bool DevInfoForm::init() {
    if (!ChainWoodForm::init()) return false;
    const Variant& variant = variantOf(m_activityKind);
    setTitleImg(variant.title);
    auto* panel = addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kPanelSize,
                           at(kBoardSize.width / 2, kBoardSize.height - 278).z(100));
    // Read after setTitleImg, because the button's place depends on the chosen title picture.
    const Rect title = m_titleImg->boundingBox();
    auto* start =
        addButton(m_board, "activity_fykaishitiaozhan.png", unplaced(), this, &DevInfoForm::onAction);
    // Placed only now because its own width is needed: half of it plus 20 leaves a gap of 20
    // between the title's right edge and the button.
    place(start, at(title.maxX() + start->getContentSize().width / 2 + 20, m_titleImg->getPositionY()));
    auto* inner = addPanel(panel, "all_di6_", kAllPieces, kInnerSize,
                           at(kPanelSize.width / 2 - 1, kPanelSize.height / 2 - 2));
    buildBoss(inner);
    buildRules(inner, json::at(tables().activities(), variant.entry));
    return true;
}

void DevInfoForm::buildBoss(gui::Widget* inner) {
    const Variant& variant = variantOf(m_activityKind);
    const Activities& activities = *thePlayer().m_activities;
    auto* headFrame = addImage(inner, "team_banshendi.png");
    // Taken before separateSize is called, so the frame is placed by this earlier size and not by
    // kHeadFrameSize.
    const auto [frameWidth, frameHeight] = headFrame->getContentSize();
    headFrame->isSeparateScale(true);
    headFrame->separateSize(kHeadFrameSize);
    place(headFrame, at(frameWidth / 2 + 36, kInnerSize.height - 23 - frameHeight / 2));
    auto* head = addImage(headFrame, variant.portrait,
                          centreOf(headFrame).offset(variant.portraitShift.x, variant.portraitShift.y));
    head->isSeparateScale(true);
    head->separateSize(variant.portraitSize);

    const Json::Value& entry = json::at(tables().activities(), variant.entry);
    // Bandits are shown at level 1 whatever m_dLevel holds; only the demon lord's level comes from
    // the activities.
    const int level = m_activityKind == kBandits ? 1 : activities.m_dLevel;
    auto* levelText = addText(inner, tr("item86") + std::to_string(level), {"red_2", 26},
                              at(kInnerSize.width * 0.07f - 10, kInnerSize.height * 0.43f).anchor(kLeft));
    // The name follows the level text, whose width grows with its digits. The level starts at
    // about 40 and the name at about 57 plus that width, which keeps a gap of about 17.
    addText(inner, json::asString(entry, "targetName"), {"red_2", 26},
            at(kInnerSize.width * 0.08f + levelText->getContentSize().width, kInnerSize.height * 0.43f)
                .anchor(kLeft));

    // A line of the boss's attributes; below is its distance from the top of the inner panel. The
    // three values 288, 338 and 388 give heights of 136, 86 and 36, so the lines are 50 apart.
    struct Row {
        const char* icon;
        const char* name;
        std::string value;
        const char* font;
        float below;
    };
    const DevilAttr& devil = activities.m_devil;
    // Only the hit points go through hitPointsText; the other two values are written out in full
    // however large they are.
    const Row rows[] = {{"all_xueliang.png", "item368", hitPointsText(devil.devHp), "red_2", 288},
                        {"all_gongji.png", "action13", std::to_string(devil.devStr), "green_3", 338},
                        {"all_fangyu.png", "item367", std::to_string(devil.devDef), "green_3", 388}};
    for (const Row& row : rows) {
        auto* item = createInst<AttrItem>(getRoot(), "recruit_dikuang.png", row.icon, tr(row.name), "brown_1",
                                          row.value, row.font);
        inner->addChild(item);
        place(item, at(item->getContentSize().width / 2 + 28, kInnerSize.height - row.below));
    }
}

void DevInfoForm::buildRules(gui::Widget* inner, const Json::Value& entry) {
    const Variant& variant = variantOf(m_activityKind);
    addImage(inner, "activity_guizhe.png", at(kRuleX, 395).anchor(kLeft));
    addTiled(inner, "all_shengluexian.png", {390, gui::kAutoSize}, at(kRuleX, 380).anchor(kLeft).z(5));
    addImage(inner, "activity_jiangli.png", at(kRuleX, kInnerSize.height * 0.4f).anchor(kLeft));
    addTiled(inner, "all_shengluexian.png", {390, gui::kAutoSize},
             at(kRuleX, kInnerSize.height * 0.4f - 18).anchor(kLeft).z(11));

    for (int i = 0; i < 3; ++i) {
        auto* rule = addText(inner, json::asString(entry, "rule" + std::to_string(i + 1)), {"brown_1", 20},
                             at(kRuleX, variant.rules[i]).anchor(kLeft));
        // Only the first rule gets a text area, 410 wide. From x 260 it ends at 670, within the
        // panel's 710.
        if (i == 0) rule->setTextArea(kFirstRuleWidth);
        // Rules 1 to 3 take their red words from testType37 to testType39, so the order of the
        // rules in the table and that of these texts must match.
        rule->addTagText(tr("testType" + std::to_string(37 + i)), "red_1");
    }
    for (int i = 0; i < kRewardCells; ++i) {
        // The cells stand at x 285, 435 and 585. A cell without an icon in the table is still
        // drawn, but empty.
        auto* cell = addImage(inner, "all_landi.png", at(285 + 150 * i, 30).anchor(kBottomLeft));
        const std::string icon = json::asString(entry, "icon" + std::to_string(i + 1));
        if (!icon.empty()) addImage(cell, icon, centreOf(cell));
    }
}

void DevInfoForm::onAction(BaseObject*, const vek::EventArg& arg) {
    if (m_activityKind != kDemonLord) {
        ui().showThiefInfoForm();
    } else {
        ui().showActionInfoForm();
    }
    // Set before deleteForm, which comes last because the form must not be used after it.
    arg.handled = true;
    getRoot()->deleteForm(this);
}
