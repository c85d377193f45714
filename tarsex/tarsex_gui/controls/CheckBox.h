// Two pictures between which a touch toggles, as soon as it begins.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

class CheckBox : public Clickable<Widget> {
public:
    CheckBox(Root* root, PictureSource normal, PictureSource selected);
    bool init() override { return m_normal.showOn(*this); }

    bool getIsSelect() const { return m_bSelect; }
    // Fires nothing.
    void setSelect(bool selected);

    bool onTouchBegan(engine::Touch* touch) override;

private:
    PictureSource m_normal;
    PictureSource m_selected;
    bool m_bSelect = false;
};

}  // namespace gui
