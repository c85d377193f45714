/*
 * Lays an icon and a fill bar side by side, sizes the widget around them, and fills the bar from
 * two fields of the player's record that the Kind names. It reads them once in init() and again on
 * the Kind's change event.
 */
#include "Classes/gui/widget/GaugeBar.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace gui {
namespace {

constexpr Size kTroughSize{74, 30};
constexpr int kFillTopInset = 3;

}  // namespace

bool GaugeBar::init() {
    if (!Widget::init()) return false;
    Image* icon = addImage(this, m_kind.icon, unplaced().z(1));
    m_progressBar = add<ProgressBar>(this, unplaced().z(2),
                                     stripFrame("all_expk_zuo.png", "all_expk_zhong.png", kTroughSize),
                                     m_kind.fill, m_kind.fillEnd);
    m_progressBar->setTopInterval(kFillTopInset);
    m_progressBar->m_bShowPercent = false;

    const float barLeft = icon->getWidth() + m_kind.iconGap;
    // The size is set before the positions, which use getHeight() to centre both parts.
    setContentSize({barLeft + m_progressBar->getWidth(), m_progressBar->getHeight()});
    icon->setPosition(icon->getWidth() / 2, getHeight() / 2);
    m_progressBar->setPosition(barLeft + m_progressBar->getWidth() / 2, getHeight() / 2);

    refresh();
    listen(m_kind.changeEvent, &GaugeBar::refresh);
    return true;
}

void GaugeBar::refresh() {
    const int points = thePlayer().queryInt(m_kind.valueKey);
    const int maximum = thePlayer().queryInt(m_kind.maxKey);
    m_progressBar->setMaxValue(maximum);
    // With 120 points and a maximum of 100 the fill gets 100, while the number below still says
    // 120.
    m_progressBar->setValue(std::min(points, maximum));
    m_progressBar->setShowNum(points);
}

}  // namespace gui
