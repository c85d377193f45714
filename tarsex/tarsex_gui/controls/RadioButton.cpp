/*
 * Builds a column of option pictures, each with a mark picture on it, and shows only the mark of
 * the option clicked last. init makes the options and then hands the first one to the click
 * handler, so the starting choice and later clicks take the same path.
 */
#include "tarsex/tarsex_gui/controls/RadioButton.h"

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {
namespace {

constexpr int kMarkTag = 1;

}  // namespace

RadioButton::RadioButton(Root* root, PictureSource option, PictureSource mark, int count, int spacing)
    : Widget(root),
      m_option(std::move(option)),
      m_mark(std::move(mark)),
      m_iCount(count),
      m_iSpacing(spacing) {}

bool RadioButton::init() {
    if (m_iCount < 1) return false;
    for (int index = 0; index < m_iCount; ++index) {
        Widget* option = addOption();
        if (!option) return false;
        const float height = option->getHeight();
        // Counts up from the bottom: with 3 options 20 high and a spacing of 10, the middles stand
        // at 70, 40 and 10.
        option->setPosition(0, height / 2 + (m_iSpacing + height) * (m_iCount - 1 - index));
    }
    setContentSize({m_items.front()->getWidth(), m_items.front()->boundingBox().maxY()});
    clickTarget = true;
    // Needs all items in place, as the handler goes through m_iCount of them. It also fires the
    // change event, so a listener bound before init hears it.
    onItemClicked(m_items.front(), {});
    return true;
}

Widget* RadioButton::addOption() {
    auto* option = createInst<Image>(getRoot(), m_option);
    auto* mark = createInst<Image>(getRoot(), m_mark);
    if (!option || !mark) return nullptr;
    option->setAnchorPoint({0, 0.5f});
    option->onClick(this, &RadioButton::onItemClicked);
    addChild(option);
    mark->setPosition(option->getContentSize().centre());
    option->addChild(mark, 1, kMarkTag);
    return m_items.emplace_back(option);
}

void RadioButton::onItemClicked(BaseObject* sender, const vek::EventArg& arg) {
    for (int index = 0; index < m_iCount; ++index) {
        const bool chosen = m_items[index] == sender;
        m_items[index]->getChildByTag(kMarkTag)->setVisible(chosen);
        if (chosen) m_iSelected = index;
    }
    m_evtChange.fire(arg);
}

}  // namespace gui
