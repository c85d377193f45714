// One of the skills form's two skill cells: the skill's name with its level and highest level, and the
// scroll that its next level takes, with how many of them the player holds.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/ClickableWidget.h"

class FontText;

namespace gui {
class Image;
}

/// A tap selects the cell before its click event fires; only its owner unselects it.
class SkillItem : public gui::ClickableWidget {
public:
    using ClickableWidget::ClickableWidget;

    bool init() override;
    bool onTouchEnded(engine::Touch* touch) override;

    /// Shows the fighting skill, or with `fighting` false the sailing skill, of a teammate of the team shown.
    void setSkillItem(const std::string& pID, bool fighting);
    void setTouched(bool touched);
    bool isTouched() const { return m_touched; }

private:
    bool m_touched = false;
    gui::Image* m_backImg = nullptr;
    FontText* m_skillTitleText = nullptr;
    FontText* m_skillText = nullptr;
    FontText* m_reelTitleText = nullptr;
    FontText* m_reelNameText = nullptr;
    FontText* m_reelCountText = nullptr;
};
