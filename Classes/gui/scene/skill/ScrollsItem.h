// The icon of the scroll that the skills form's chosen skill needs next. It takes no touches.
#pragma once

#include <string>

#include "Classes/gui/widget/DragButton.h"

class ScrollsItem : public DragButton {
public:
    explicit ScrollsItem(gui::Root* root);

    bool init() override;

    /// An id that the item table lacks shows the missing picture.
    void setScrollsItem(const std::string& itemID);

private:
    gui::Image* m_iconImg = nullptr;
};
