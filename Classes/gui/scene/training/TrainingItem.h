// The button of one training mode: the picture of its training item, how many the bag holds, and whether
// it is the chosen one. The basic mode has no item.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class TrainingItem : public gui::Button {
public:
    explicit TrainingItem(gui::Root* root);

    bool init() override;
    /// An id that the item table lacks shows the basic mode.
    void setItem(const std::string& id);
    /// Shows the bag's count again.
    void updateItem() { setItem(m_itemID); }
    void setClick(bool clicked);

    const std::string& itemID() const { return m_itemID; }
    bool isClicked() const { return m_clicked; }

private:
    gui::Image* m_pIcon = nullptr;
    gui::Image* m_pSelectedImg = nullptr;
    FontText* m_pCountText = nullptr;
    std::string m_itemID;
    bool m_clicked = false;
};
