// The settings: a menu of pages on the left, the chosen page on the right.
#pragma once

#include "Classes/gui/form/WoodForm.h"

class SubPanel;

namespace gui {
class ScrollTreeView;
}

class SystemSetForm : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

    SubPanel* panel() const { return m_subPanel; }

private:
    void onSubItemClicked(BaseObject* sender, const vek::EventArg&);

    gui::ScrollTreeView* m_menuTree = nullptr;
    SubPanel* m_subPanel = nullptr;
};
