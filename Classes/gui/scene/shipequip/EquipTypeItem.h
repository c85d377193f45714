// One kind of ship equipment in the upgrade form's row: its picture and its name.
#pragma once

#include "Classes/gui/widget/BaseItem.h"

class EquipTypeItem : public BaseItem {
public:
    EquipTypeItem(gui::Root* root, int type) : BaseItem(root), m_equipType(type) {}

    bool init() override;
    int equipType() const { return m_equipType; }

private:
    int m_equipType;
    gui::Image* m_iconImage = nullptr;
};
