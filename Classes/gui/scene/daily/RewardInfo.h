// One of the daily activity's four boxes: what it gives, and whether it is locked, ready or collected.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class RewardInfo : public gui::Image {
public:
    explicit RewardInfo(gui::Root* root);

    bool init() override;

    /// A key that the table does not hold changes nothing.
    void setItem(const std::string& key);
    const std::string& rewardKey() const { return m_rewardKey; }

private:
    gui::Image* m_stateImage = nullptr;
    gui::Image* m_itemFrame = nullptr;
    gui::Image* m_icon = nullptr;
    FontText* m_nameLabel = nullptr;
    FontText* m_countLabel = nullptr;
    std::string m_rewardKey;
};
