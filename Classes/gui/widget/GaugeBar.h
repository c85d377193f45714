// The base of the power and energy bars: an icon, then a filled bar with the number of points on it.
#pragma once

#include "Classes/GBEventID.h"
#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class ProgressBar;

class GaugeBar : public Widget {
public:
    bool init() override;

    // Reads the player's points again. The fill stops at full; the number does not.
    void refresh();

    ProgressBar* progressBar() const { return m_progressBar; }

protected:
    struct Kind {
        const char* icon;
        const char* fill;
        const char* fillEnd;
        float iconGap;
        const char* valueKey;  // of the player's record
        const char* maxKey;
        GBEVENT_ID changeEvent;
    };

    GaugeBar(Root* root, const Kind& kind) : Widget(root), m_kind(kind) {}

private:
    Kind m_kind;
    ProgressBar* m_progressBar = nullptr;
};

}  // namespace gui
