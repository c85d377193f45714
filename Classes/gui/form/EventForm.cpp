/*
 * Builds an event board from fixed design coordinates and lets callers fill in its title and tip.
 * init() has to succeed first, since the setters write to the widgets that it creates. A derived
 * form adds the button and passes its click to answer(), which fires the chosen event and closes
 * the form.
 */
#include "Classes/gui/form/EventForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kBoardSize{732, 242};
constexpr Placement kIcon = at(150, kBoardSize.height / 2);
constexpr Size kIconSize{120, 120};
constexpr float kTextCentreX = 450;
constexpr Placement kTitle = at(kTextCentreX, 190);
constexpr int kTitleFontSize = 30;
constexpr float kTipTop = 166;
constexpr float kTipWidth = 450;
constexpr Placement kTip = at(230, kTipTop).anchor(kTopLeft);
constexpr Placement kButton = at(kTextCentreX, 50);
// Above the button's top: a tip of more lines than fit between the title and the button shrinks to fit.
constexpr float kTipFloor = 84;

}  // namespace

bool EventForm::init() {
    if (!DialogBase::init()) return false;
    m_board = add<gui::SpliceImageWith3>(this, onScreen(0, 0, ALIGN_CENTER), "all_heikuang_zuo.png",
                                         "all_heikuang_zhong.png", "all_heikuang_you.png", kBoardSize);
    m_icon = addImage(m_board, "quest_shengji.png", kIcon);
    m_icon->stretchTo(kIconSize);
    m_title = addText(m_board, tr("item384"), {"white_1", kTitleFontSize}, kTitle);
    m_tip = addText(m_board, "", {"green_1", gui::kDefaultFontSize, kTipWidth}, kTip);
    return true;
}

void EventForm::setTitle(const std::string& text, const FontStyleMap& tags) {
    setStyledText(m_title, text, tags);
}

void EventForm::setTip(const std::string& text, const FontStyleMap& tags) {
    setStyledText(m_tip, text, tags);
    // The room is 166 - 84 = 82, so a tip 164 high gets scale 0.5 and one 60 high keeps 1. The tip
    // is placed by its top left corner, so half its scaled width is taken off x 450 to keep it
    // centred.
    const float scale = std::min(1.0f, (kTipTop - kTipFloor) / m_tip->getHeight());
    place(m_tip, at(kTextCentreX - m_tip->getWidth() * scale / 2, kTipTop).scaled(scale));
}

void EventForm::addConfirmButton(engine::Callback<BaseObject*, const vek::EventArg&> onClick) {
    addButton(m_board, "all_queding.png", kButton, this, std::move(onClick));
}

void EventForm::answer(const vek::Event<>& event, const vek::EventArg& click) {
    // The handlers run before dispose(), while the form is still open.
    event.fire();
    click.handled = true;
    dispose();
}
