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
    /// The count under the name, both in the style `fontKey`.
    void setNum(int count, const std::string& fontKey);
    void setIsTask();

private:
    Widget* m_icon = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_countText = nullptr;
    Widget* m_slotBack = nullptr;
};
