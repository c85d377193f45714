// The card that tells about a teammate beside the formation's selected card or seat.
#pragma once

#include <string>

#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;

namespace gui {
class ProgressBar;
}

class FormationAdvItem : public gui::Widget {
public:
    struct Parts {
        FontText* nameText;
        FontText* fightLabel;
        FontText* fightText;
        FontText* levelText;
        gui::Widget* expIcon;
        gui::ProgressBar* expBar;
        FontText* occLabel;
        FontText* occText;
        FontText* subOccText;
        FontText* attrLabel;
        gui::Widget* hpIcon;
        FontText* hpText;
        gui::Widget* strIcon;
        FontText* strText;
        gui::Widget* defIcon;
        FontText* defText;
        FontText* skillLabel;
        FontText* skillText;
        gui::Button* okButton;
    };
    using Layer = LayoutAdapter<Parts>;
    using Widget::Widget;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    /// An id that names no teammate leaves the card as it is.
    void setItem(const std::string& id);
    gui::Button* okButton() const { return m_parts.okButton; }

private:
    Parts m_parts{};
};

struct FormationAdvItemLayer : FormationAdvItem::Layer {
    void layout() override;
};
