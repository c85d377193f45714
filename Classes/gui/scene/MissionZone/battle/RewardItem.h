// One row of the reward form: an icon in a slot, and beside it the name and the count.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

class RewardItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    void setIcon(engine::SpriteFrame* frame);
    void setName(const std::string& name);
    /// Adds a second line, so it is called once, after `setName`.
    void setNum(int count, const std::string& fontKey);
    void setIsTask();

private:
    Widget* m_icon = nullptr;
    FontText* m_nameText = nullptr;
    Widget* m_slotBack = nullptr;
};
