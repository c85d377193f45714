// A number with buttons to step it up and down and to jump to its limits.
#pragma once

#include "tarsex/tarsex_gui/controls/FontText.h"

namespace gui {

class SpinBox : public Widget {
public:
    /// The starting value is shown as it is, even outside the limits.
    SpinBox(Root* root, int maxValue, int minValue, int startValue);

    bool init() override;

    /// Fired by every press, also by one that changes nothing.
    void bindEvtonChange(auto* listener, auto handler) { m_changeEvent.bind(listener, std::move(handler)); }
    /// Shows `m_value` and fires the change event.
    void resetNum();

    int m_maxValue;
    int m_minValue;
    int m_value;
    int m_step = 1;

private:
    void changeTo(int value);

    FontText* m_numberLbl = nullptr;
    vek::Event<> m_changeEvent{this};
};

}  // namespace gui
