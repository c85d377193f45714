/*
 * Draws the trade volume as whole segments followed by a partial one. setValue() reduces the
 * volume to its share of the current level, and refresh() rebuilds the strips inside the frame
 * that init() creates.
 */
#include "Classes/gui/scene/shop/TradeVolumeBar.h"

#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"

namespace gui {

namespace {

constexpr float kSegmentHeight = 20;
constexpr float kSegmentInset = 4;
constexpr float kPartialCapX = 6;
constexpr float kPartialBodyX = 2;

bool everyWindowOpen() {
    const Warehouse& warehouse = *thePlayer().m_warehouse;
    return warehouse.m_shopWindowCount == warehouse.m_shopWindowLimit;
}

}  // namespace

bool TradeVolumeBar::init() {
    if (!Widget::init()) return false;
    m_frame = addImage(this, "all_mingshengkuang.png", unplaced().z(1));
    setContentSize(m_frame->getContentSize());
    place(m_frame, centreOf(this));
    return true;
}

void TradeVolumeBar::setValue(int value) {
    // m_value holds the reduced value: with a maximum of 500, a volume of 1230 is kept as 230.
    // Once every window is open the maximum itself is kept, and a bar already there is not
    // redrawn.
    if (value == m_value) return;
    const bool full = everyWindowOpen();
    const int shown = full ? m_maximum : (m_maximum > 0 ? value % m_maximum : 0);
    const bool redraw = !(full && m_value == m_maximum);
    m_value = shown;
    refresh(redraw);
}

void TradeVolumeBar::refresh(bool redraw) {
    if (!redraw) return;
    m_frame->removeAllChildren();
    // A maximum below the number of segments has no unit to count in: the frame stays empty.
    const int unit = m_maximum / kSegments;
    if (unit <= 0) return;

    const Size frame = m_frame->getContentSize();
    const float segmentWidth = frame.width / kSegments;
    const float innerWidth = segmentWidth - kSegmentInset;
    // With a maximum of 500 the unit is 100, so 230 gives two whole segments and a remainder of
    // 30.
    const int fullSegments = m_value / unit;
    for (int i = 0; i < fullSegments; ++i) {
        // Strips are segmentWidth - 4 wide and step by segmentWidth - 1, which leaves a gap of 3
        // between them.
        const float x = static_cast<float>(i) * (segmentWidth - 1) + kSegmentInset + innerWidth / 2;
        addStrip(m_frame, "all_tiao_zuo.png", "all_tiao_zhong.png", {innerWidth, kSegmentHeight},
                 at(x, frame.height / 2).exact().z(1));
    }
    const int remainder = m_value % unit;
    if (remainder == 0) return;
    const float start = static_cast<float>(fullSegments) * (segmentWidth - 1);
    auto* cap =
        addImage(m_frame, "all_tiao_zuo.png", at(start + kPartialCapX, frame.height / 2).exact().z(1));
    // The remainder's share of a segment's inner width: 30 of 100 with an inner width of 36 gives
    // 10.8, drawn after the cap.
    const float bodyWidth = static_cast<float>(remainder) * (innerWidth / static_cast<float>(unit));
    addTiled(m_frame, "all_tiao_zhong.png", {bodyWidth, kSegmentHeight},
             at(start + kPartialBodyX + cap->getContentSize().width + bodyWidth / 2, frame.height / 2)
                 .exact()
                 .z(1));
}

}  // namespace gui
