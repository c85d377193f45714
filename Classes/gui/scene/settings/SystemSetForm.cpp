/*
 * Lays out a column of icon buttons beside one SubPanel and turns the chosen button's row into the
 * panel's page type. init creates the panel before the buttons, since the first button's page is
 * opened while the loop still runs. Later clicks arrive in onSubItemClicked, which moves the mark
 * and switches the page.
 */
#include "Classes/gui/scene/settings/SystemSetForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/settings/SubItem.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kInnerSize{926, 556};
constexpr Size kMenuFrameSize{244, 552};
constexpr Size kMenuSize{234, 538};
/// The menu's buttons, whose index plus this is the type of their page.
constexpr int kFirstMenuPage = PANEL_HELP;
// The order is that of the page types from kFirstMenuPage on: the third icon, index 2, opens page
// PANEL_HELP + 2. Moving an icon gives it another page.
constexpr const char* kMenuIcons[] = {"login_help.png", "login_tuandui.png", "login_lianxi.png",
                                      "login_shanchu.png"};

}  // namespace

bool SystemSetForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("login_shezhibiaoti.png");
    addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kInnerSize, at(m_board, 0.5f, 0).offset(0, 296));
    auto* menuFrame = addPanel(m_board, "all_di10_", kCornerEdgeAndCentre, kMenuFrameSize, at(144, 296));
    m_menuTree = add<gui::ScrollTreeView>(menuFrame, centreOf(menuFrame), kMenuSize);
    m_subPanel = add<SubPanel>(m_board, at(606, 294));
    for (int i = 0; i < std::ssize(kMenuIcons); ++i) {
        auto* item = createInst<SubItem>(getRoot());
        item->setIcon(kMenuIcons[i]);
        m_menuTree->addItem(item);
        item->bindEvtClick(this, &SystemSetForm::onSubItemClicked);
        if (i == 0) {
            item->setClick(true);
            m_subPanel->setPanelType(kFirstMenuPage);
        }
    }
    return true;
}

void SystemSetForm::onSubItemClicked(BaseObject* sender, const vek::EventArg&) {
    const gui::ScrollTreeView::Rows items = m_menuTree->findParents();
    if (items.empty()) return;
    // The marks of all rows are cleared, as this form does not store the former choice.
    for (const engine::Ptr<gui::Widget>& item : items) {
        if (auto* subItem = dynamic_cast<SubItem*>(item.get())) subItem->setClick(false);
    }
    auto* chosen = static_cast<SubItem*>(sender);
    chosen->setClick(true);
    m_subPanel->setPanelType(m_menuTree->findItem(chosen) + kFirstMenuPage);
}
