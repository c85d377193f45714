// A cell of a row of rewards that are collected one by one: the sign-in calendar's and the festival's.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/UILayout.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class ItemVIPItem;

namespace gui {
class Button;
class ScrollView;
}  // namespace gui

class RewardCell : public gui::Widget {
public:
    static constexpr engine::Size kCellSize{174, 338};

    enum class Look { Ready, Collected, NotDue };

    RewardCell(gui::Root* root, std::string layout);

    bool init() override;

    gui::Button* getButton() const;
    /// The button of the first cell of `row`, in the scene's points, or an empty box: tips stand above it.
    static engine::Rect firstButtonBox(const gui::ScrollView& row);
    /// The mark towards the next cell, which the last one hides.
    void setEndVisible(bool visible);

    const std::string& rewardKey() const { return m_rewardKey; }

protected:
    /// The title, amount and icon of a reward.
    void showReward(const std::string& key, const std::string& title, const std::string& amount,
                    const std::string& itemID);
    void showLook(Look look);

    gui::UILayout m_elements;
    ItemVIPItem* m_itemIcon = nullptr;

private:
    std::string m_layout;
    std::string m_rewardKey;
};
