// A small plate with an attribute's icon and its value.
#pragma once

#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

class AttributeItem : public Image {
public:
    AttributeItem(Root* root, std::string icon, int value);

    bool init() override;

    void setValue(int value);
    /// Shows the text and keeps the number.
    void setValue(const std::string& text) { m_valueText->setText(text); }
    int getValue() const { return m_value; }

private:
    std::string m_icon;
    int m_value;
    FontText* m_valueText = nullptr;
};

}  // namespace gui
