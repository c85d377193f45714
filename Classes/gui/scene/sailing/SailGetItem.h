// One kind of loot in the settlement of a voyage.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
struct SailItem;

class SailGetItem : public gui::Image {
public:
    SailGetItem(gui::Root* root, const SailItem& loot);
    SailGetItem(gui::Root* root, std::string name, std::string iconName, std::string countText);

    bool init() override;
    /// Draws the label smaller where it is wider than `width`, the room that the neighbours leave it.
    void fitLabel(float width);

private:
    FontText* m_label = nullptr;
    std::string m_name;
    std::string m_iconName;
    std::string m_countText;
    std::string m_quality;  ///< Empty for no quality frame.
    bool m_isTreasure = false;
};
