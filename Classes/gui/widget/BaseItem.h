// An item of a setup page: a framed picture with a selection highlight and a name under it.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class BaseItem : public gui::Image {
public:
    explicit BaseItem(gui::Root* root) : Image(root, "all_landi.png") {}

    bool init() override;
    virtual void showName(bool shown);
    virtual void setSelected(bool selected);
    FontText* nameText() const { return m_nameText; }

protected:
    FontText* m_nameText = nullptr;
    gui::Image* m_selectFrame = nullptr;
};
