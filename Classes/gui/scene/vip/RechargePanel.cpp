/*
 * Builds the pages of the channel recharge form from small tables of text keys. One layout routine
 * draws every page, and a Page table supplies only the title, the third label and the two hints
 * that change. The two type setters clear the background and then build, while the page methods
 * themselves only add to it. Since everything is drawn on m_pageBg, init must have run before a
 * page is chosen.
 */
#include "Classes/gui/scene/vip/RechargePanel.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"

namespace {

constexpr int kTitleFontSize = 26;
constexpr int kLabelFontSize = 22;
constexpr int kInputFontSize = 20;
// Only the width is used; the height is left to gui::kAutoSize.
constexpr Size kDottedLine{600, 0};
constexpr float kDotGap = 10;
/// The login's edit box, stretched to the two lengths of the pages.
constexpr char kInputBox[] = "login_shurukuang.png";
constexpr Size kLongInput{300, 45};
constexpr Size kShortInput{180, 45};

constexpr RechargePanel::Page kCardPage{
    "testType1", "recharge3", {"recharge6", "recharge3"}, {"testType2", "recharge4"}};
// The three carrier pages share the third label and the second hint, and differ in the title and
// the first half of the first hint.
constexpr RechargePanel::Page kFirstCarrierPage{
    "testType4", "recharge3", {"testType5", "recharge3"}, {"testType15", "recharge4"}};
constexpr RechargePanel::Page kOnlinePage{
    "testType6", "testType9", {"testType7", "recharge9"}, {"testType8", "recharge4"}};
constexpr RechargePanel::Page kSecondCarrierPage{
    "testType13", "recharge3", {"testType14", "recharge3"}, {"testType15", "recharge4"}};
constexpr RechargePanel::Page kThirdCarrierPage{
    "testType16", "recharge3", {"testType17", "recharge3"}, {"testType15", "recharge4"}};

// Taking the array by reference fixes its length at two, so a hint always has both halves.
std::string hint(const char* const (&keys)[2]) {
    return tr(keys[0]) + tr(keys[1]);
}

}  // namespace

bool RechargePanel::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    m_pageBg = addPanel(this, "all_di6_", kAllPieces, kSize, at(0, 0).anchor(kBottomLeft));
    setContentSize(kSize);
    // The background is new and empty here, so the page can be built without clearing it first.
    setCardForm();
    return true;
}

void RechargePanel::setPanelType(int type) {
    // Without this the new page would be laid over the old one, whose input boxes would remain.
    m_pageBg->removeAllChildren();
    switch (type) {
        case RECHARGE_PANEL_CARD: return setCardForm();
        case RECHARGE_PANEL_PHONE: return setMoblie();
        case RECHARGE_PANEL_ONLINE: return setPay();
        default: return;
    }
}

// Carrier numbers overlap with channel numbers: 2 is the third carrier here but the online page in
// setPanelType. The first carrier's page is also the one that the phone channel opens with.
void RechargePanel::setMoblieType(int type) {
    m_pageBg->removeAllChildren();
    switch (type) {
        case RECHARGE_CARRIER_1: return setMoblie();
        case RECHARGE_CARRIER_2: return setCarrier2();
        case RECHARGE_CARRIER_3: return setCarrier3();
        default: return;
    }
}

void RechargePanel::setCardForm() {
    build(kCardPage);
}

void RechargePanel::setMoblie() {
    build(kFirstCarrierPage);
}

void RechargePanel::setPay() {
    build(kOnlinePage);
}

void RechargePanel::setCarrier2() {
    build(kSecondCarrierPage);
}

void RechargePanel::setCarrier3() {
    build(kThirdCarrierPage);
}

// Positions are fractions of the background, measured from its lower left corner, so a larger
// height fraction is further up. The caller clears the background.
void RechargePanel::build(const Page& page) {
    Widget* bg = m_pageBg;
    const auto label = [&](const std::string& key, float heightFraction) {
        addText(bg, tr(key), {"brown_1", kLabelFontSize},
                at(bg, 0.1f, heightFraction).anchor(kBottomLeft).exact());
    };
    const auto dottedLine = [&](float heightFraction) {
        add<gui::SpliceImageWith1>(bg, at(bg, 0.5f, heightFraction).exact(), "all_shengluexian.png",
                                   Rect{kDotGap, 0, kDottedLine.width, gui::kAutoSize});
    };
    addImage(bg, "login_tishi.png", at(bg, 0.05f, 0.85f).anchor(kBottomLeft));
    addText(bg, tr(page.titleKey), {"yellow_3", kTitleFontSize},
            at(bg, 0.12f, 0.858f).anchor(kBottomLeft).exact());
    dottedLine(0.84f);
    label("recharge1", 0.75f);
    label("recharge2", 0.68f);
    addImage(bg, "pay_queren.png", at(bg, 0.05f, 0.58f).anchor(kBottomLeft));
    dottedLine(0.57f);
    label(page.thirdLabelKey, 0.48f);
    // Boxes are placed by their centre, which is why x differs with the length: 0.41 of 680 less
    // half of 300 and 0.32 of 680 less half of 180 both put the left edge near 128.
    addInputBox(bg, kInputBox, kLongInput, kInputFontSize, at(bg, 0.41f, 0.5f).exact())
        ->setPlaceHolder(hint(page.firstHint));
    label("recharge4", 0.38f);
    addInputBox(bg, kInputBox, kLongInput, kInputFontSize, at(bg, 0.41f, 0.4f).exact())
        ->setPlaceHolder(hint(page.secondHint));
    label("recharge5", 0.28f);
    addInputBox(bg, kInputBox, kShortInput, kInputFontSize, at(bg, 0.32f, 0.3f).exact())
        ->setPlaceHolder(tr("testType3"));
    addButton(bg, "all_queding.png", at(bg, 0.5f, 0.15f).exact(), this, &RechargePanel::onConfirmClicked);
}
