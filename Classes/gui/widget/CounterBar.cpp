/*
 * Builds the slot, its number and its icon, and holds the number format that other counters share.
 * Derived bars choose the icon and adjust it after init().
 */
#include "Classes/gui/widget/CounterBar.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace {

constexpr int kFirstAbbreviated = 100'000'000;
constexpr int kAbbreviationUnit = 10'000;
constexpr int kNumberSize = 24;
constexpr Size kIconSize{50, 50};

}  // namespace

std::string utils::getAbbrString(int n) {
    // The division drops the rest: 99999999 is written in full, 123456789 becomes "12345W".
    // Negative numbers are below the limit and so are written in full.
    return n < kFirstAbbreviated ? std::to_string(n) : std::to_string(n / kAbbreviationUnit) + "W";
}

namespace gui {

CounterBar::CounterBar(Root* root, PictureSource icon) : Widget(root), m_icon(std::move(icon)) {}

bool CounterBar::init() {
    if (!Widget::init()) return false;
    m_numImg = add<TextImage>(this, unplaced(), utils::getSpriteFrame("all_qianbicao.png"));
    // The slot is added unplaced because this widget has no size until it takes the slot's; only
    // then does its centre mean anything.
    setContentSize(m_numImg->getContentSize());
    place(m_numImg, centreOf(this));
    m_numImg->setTextPosition(getContentSize().at(0.5f, 0.5f));
    m_numImg->setTextSize(kNumberSize);
    m_iconImg = add<Image>(this, at(this, 0, 0.5f), m_icon);
    return m_iconImg != nullptr;
}

void CounterBar::setNum(int n) {
    m_numImg->setText(utils::getAbbrString(n));
}

void CounterBar::fitIcon() {
    m_iconImg->stretchTo(kIconSize);
}

}  // namespace gui
