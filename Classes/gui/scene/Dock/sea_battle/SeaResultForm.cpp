#include "Classes/gui/scene/Dock/sea_battle/SeaResultForm.h"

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
constexpr float kAutoConfirmSeconds = 3;

std::string opponentOf(const Json::Value& reply) {
    if (json::has(reply, "oName")) return json::asString(reply, "oName");
    return json::asString(tables().sailMonster(), json::asString(reply, "rShip", "resID"), "name");
}

}  // namespace

SeaResultForm::SeaResultForm(gui::Root* root, Json::Value reply)
    : Form(root), m_battleReply(std::move(reply)), m_opponentName(opponentOf(m_battleReply)) {}

bool SeaResultForm::init() {
    if (!Form::init()) return false;
    m_frame = ResultPanel::addTo(this, kPanelSize, kInnerPanelSize, "battle_win.png");

    Widget* inner = m_frame.innerPanel;
    const Placement axis = at(inner, 0.5f, 0);
    auto* headlineBox =
        addPanel(inner, "all_di5_", kCornerEdgeAndCentre, kHeadlineBoxSize, axis.offset(0, kHeadlineY));
    m_detailBox = addPanel(inner, "all_di5_", kCornerEdgeAndCentre, kDetailBoxSize, axis.offset(0, kDetailY));
    m_resultLabel = addImage(inner, "battle_jieguo.png", axis.offset(0, kLabelY));
    m_headlineText = addText(headlineBox, "", "brown_1", centreOf(headlineBox));

    bindEvtTouchEnded(this, &SeaResultForm::onConfirmBtnClicked);
    scheduleOnce(&SeaResultForm::atuoConfirm, kAutoConfirmSeconds);
    showTapToContinue(this);
    return true;
}

void SeaResultForm::setHeadline(const std::string& textKey) {
    nameOpponent(m_headlineText, tr(textKey));
}

void SeaResultForm::showDetail(const std::string& text) {
    nameOpponent(
        addText(m_detailBox, "", {"brown_1", gui::kDefaultFontSize, kDetailWidth}, centreOf(m_detailBox)),
        text);
}

float SeaResultForm::detailRowY(int index, int count) const {
    return kDetailBoxSize.height / 2 + kDetailRowPitch * ((count - 1) / 2.0f - index);
}

void SeaResultForm::nameOpponent(FontText* widget, const std::string& text) const {
    setStyledText(widget, text, tag1(m_opponentName, "red_1"));
}

void SeaResultForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    unschedule(&SeaResultForm::atuoConfirm);
    arg.handled = true;
    confirm();
}

void SeaResultForm::atuoConfirm() {
    onConfirmBtnClicked(this, {});
}

void SeaResultForm::confirm() {
    getRoot()->deleteForm(this);
    fireEvent(GBE_SEA_RESULT_CONFIRMED);
}
