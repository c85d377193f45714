/*
 * Draws a column of tabs of which at most one is active. The bar makes a tab for each label and
 * activates the first; a completed tap on an inactive tab fires its click event, through which the
 * bar switches the others off. EnforceTouch changes the tabs without firing that event, so an
 * owner that calls it must bring its own content in step.
 */
#include "Classes/gui/scene/shop/ClassificBar.h"

#include <utility>

#include "Classes/gui/Screen.h"

namespace {

constexpr char kActiveFrame[] = "inventory_jihuofenye.png";
constexpr char kInactiveFrame[] = "inventory_weijihuofenye.png";

}  // namespace

ClassificBtn::ClassificBtn(gui::Root* root, const std::string& label)
    : Image(root, utils::getPicture(kInactiveFrame)), m_label(label) {
    clickTarget = true;
}

bool ClassificBtn::init() {
    if (!Image::init()) return false;
    if (!m_label.empty()) m_labelImage = addImage(this, m_label, centreOf(this).z(1));
    return true;
}

void ClassificBtn::ActiveChange(const std::string& frame) {
    setPicture(frame);
    // Greys the label whichever frame is shown, which is why EnforceTouch sets the normal tint
    // afterwards.
    if (m_labelImage) m_labelImage->setColor(gui::kPressedTint);
}

void ClassificBtn::CancelTouch() {
    ActiveChange(kInactiveFrame);
    m_active = false;
}

void ClassificBtn::EnforceTouch() {
    ActiveChange(kActiveFrame);
    if (m_labelImage) m_labelImage->setColor(gui::kNormalTint);
    m_active = true;
}

bool ClassificBtn::onTouchBegan(engine::Touch* touch) {
    Widget::onTouchBegan(touch);
    m_touchDown = true;
    // The end of the touch comes here wherever it lifts, so that a press never outlives its touch.
    capture({this, [this] { m_touchDown = false; }});
    return true;
}

bool ClassificBtn::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    // The press flag is read and cleared in one step. A lift off the tab, or on the tab already
    // active, fires nothing.
    if (!std::exchange(m_touchDown, false) || !isHit(touch) || m_active) {
        releaseCapture();
        return true;
    }
    setPicture(kActiveFrame);
    if (m_labelImage) m_labelImage->setColor(gui::kNormalTint);
    UIEventClassificArg arg;
    arg.index = m_index;
    m_evtClick.fire(arg);
    m_active = true;
    return true;
}

ClassificBar::ClassificBar(gui::Root* root, std::vector<std::string> labels)
    : Widget(root), m_labels(std::move(labels)) {}

bool ClassificBar::init() {
    if (!Widget::init()) return false;
    setContentSize(kSize);
    const int count = static_cast<int>(m_labels.size());
    for (int i = 0; i < count; ++i) {
        // Centre of the tab's band, the first at the top: 4 tabs in a height of 548 stand at
        // 479.5, 342.5, 205.5 and 68.5.
        const float y =
            static_cast<float>(2 * (count - i) - 1) * kSize.height / static_cast<float>(2 * count);
        auto* tab = add<ClassificBtn>(this, at(kSize.width / 2, y).z(1), m_labels[i]);
        tab->m_index = i;
        tab->bindEvtClick(this, &ClassificBar::onClassficBtnClicked);
        m_buttons.push_back(tab);
    }
    EnforceTouch(0);
    return true;
}

void ClassificBar::EnforceTouch(int index) {
    for (ClassificBtn* tab : m_buttons) {
        if (tab->m_index == index) {
            tab->EnforceTouch();
        } else {
            tab->CancelTouch();
        }
    }
}

void ClassificBar::onClassficBtnClicked(BaseObject* sender, const UIEventClassificArg&) {
    for (ClassificBtn* tab : m_buttons) {
        // The sender is passed over because it sets itself active once the event returns.
        if (tab != sender) tab->CancelTouch();
    }
}
