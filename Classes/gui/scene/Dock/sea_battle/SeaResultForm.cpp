#include "Classes/gui/scene/Dock/sea_battle/SeaResultForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kPanelSize{382, 416};
constexpr Size kInnerPanelSize{372, 396};
constexpr Size kHeadlineBoxSize{320, 70};
constexpr Size kDetailBoxSize{320, 180};
constexpr float kHeadlineY = 313;
constexpr float kLabelY = 246;
constexpr float kDetailY = 133;
constexpr float kDetailWidth = 300;
constexpr float kDetailRowPitch = 45;
/// A row's words end this far inside the detail box, clear of its frame.
constexpr float kDetailInset = 18;

/// The detail box of fewer rows than it is made for is as tall as the headline's box for one row, and a row
/// taller for each further one.
float detailBoxHeight(int rows) {
    if (rows >= SeaResultForm::kMostDetailRows) return kDetailBoxSize.height;
    return kHeadlineBoxSize.height + kDetailRowPitch * static_cast<float>(rows - 1);
}

std::string opponentOf(const Json::Value& reply) {
    if (json::has(reply, "oName")) return json::asString(reply, "oName");
    return json::asString(tables().sailMonster(), json::asString(reply, "rShip", "resID"), "name");
}

}  // namespace

SeaResultForm::SeaResultForm(gui::Root* root, Json::Value reply)
    : Form(root), m_battleReply(std::move(reply)), m_opponentName(opponentOf(m_battleReply)) {}

bool SeaResultForm::init() {
    if (!Form::init()) return false;
    // A shorter detail box takes its height off the board too, from the box's top: what stands above it comes
    // down as much.
    const float unused =
        kDetailBoxSize.height - detailBoxHeight(std::clamp(detailRows(), 1, kMostDetailRows));
    const auto shorter = [unused](Size size) { return Size{size.width, size.height - unused}; };
    m_frame = ResultPanel::addTo(this, shorter(kPanelSize), shorter(kInnerPanelSize), "battle_win.png");

    Widget* inner = m_frame.innerPanel;
    const Placement axis = at(inner, 0.5f, 0);
    auto* headlineBox = addPanel(inner, "all_di5_", kCornerEdgeAndCentre, kHeadlineBoxSize,
                                 axis.offset(0, kHeadlineY - unused));
    m_detailBox = addPanel(inner, "all_di5_", kCornerEdgeAndCentre, shorter(kDetailBoxSize),
                           axis.offset(0, kDetailY - unused / 2));
    m_resultLabel = addImage(inner, "battle_jieguo.png", axis.offset(0, kLabelY - unused));
    m_headlineText = addText(headlineBox, "", "brown_1", centreOf(headlineBox));

    // The plate says "Tap to continue" and waits for the tap: what was won or lost is read at the player's
    // own pace, however long the headline and the rows take.
    bindEvtTouchEnded(this, &SeaResultForm::onConfirmBtnClicked);
    showTapToContinue(this, *m_frame.panel);
    return true;
}

void SeaResultForm::setHeadline(const std::string& textKey) {
    nameOpponent(m_headlineText, tr(textKey));
}

void SeaResultForm::showDetail(const std::string& text, std::optional<float> y) {
    const Placement place = y ? at(m_detailBox->getContentSize().width / 2, *y) : centreOf(m_detailBox);
    nameOpponent(addText(m_detailBox, "", {"brown_1", gui::kDefaultFontSize, kDetailWidth}, place), text);
}

float SeaResultForm::detailRowY(int index, int count) const {
    return m_detailBox->getContentSize().height / 2 + kDetailRowPitch * ((count - 1) / 2.0f - index);
}

float SeaResultForm::detailRoomFrom(float x) const {
    return m_detailBox->getWidth() - kDetailInset - x;
}

void SeaResultForm::nameOpponent(FontText* widget, const std::string& text) const {
    setStyledText(widget, text, tag1(m_opponentName, "red_1"));
}

void SeaResultForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    confirm();
}

void SeaResultForm::confirm() {
    getRoot()->deleteForm(this);
    fireEvent(GBE_SEA_RESULT_CONFIRMED);
}
