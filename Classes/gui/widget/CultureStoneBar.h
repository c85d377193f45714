// The counter of the culture stones in the player's bag, which its owner refreshes.
#pragma once

#include "Classes/gui/widget/CounterBar.h"

namespace gui {

class CultureStoneBar : public CounterBar {
public:
    explicit CultureStoneBar(Root* root);

    bool init() override;

    // What the bag holds now, whatever is shown.
    int getNum() const;
    // Shows that number at once and in full.
    void onStoneChanged();
};

}  // namespace gui
