// A row of marks, one lit for every prayer.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

class PrayerBar : public Image {
public:
    PrayerBar(Root* root, int value);

    bool init() override;

    /// A negative value is ignored.
    void setValue(int value);
    int getValue() const { return m_value; }

private:
    std::vector<Image*> m_marks;
    int m_value;
};

}  // namespace gui
