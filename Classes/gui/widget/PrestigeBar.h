// The counter of the player's prestige.
#pragma once

#include "Classes/gui/widget/CurrencyBar.h"

namespace gui {

class PrestigeBar : public CurrencyBar {
public:
    explicit PrestigeBar(Root* root);

    bool init() override;

    void setIcon(const std::string& picture);
};

}  // namespace gui
