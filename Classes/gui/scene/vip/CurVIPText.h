// The one-line VIP status under the VIP pages: the level, the gold that the next one still needs and its
// badge; the expiry of a level that runs out; or the top level alone.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class VIPImage;

class CurVIPText : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;
    using gui::Widget::update;
    /// Reads the VIP record again.
    void update();

private:
    FontText* m_curText = nullptr;
    FontText* m_needText = nullptr;
    FontText* m_amountText = nullptr;
    FontText* m_nextText = nullptr;
    VIPImage* m_curBadge = nullptr;
    VIPImage* m_nextBadge = nullptr;
    FontText* m_topText = nullptr;
    VIPImage* m_topBadge = nullptr;
    FontText* m_limitText = nullptr;
    engine::Size m_fullSize;
};
