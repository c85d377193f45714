/*
 * Lists one row per entry of the activities table on a wooden board, and closes itself when a row
 * posts that its activity's screen has opened.
 */
#include "Classes/gui/scene/activity/ActionForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/activity/ActionItem.h"
#include "engine/base/NotificationCenter.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kListBackSize{926, 506};
constexpr Size kListSize{924, 490};
constexpr int kRowOffset = 8;
/// Posted by a row whose activity screen has opened.
constexpr char kRowEntered[] = "MsgState";

}  // namespace

ActionForm::ActionForm(gui::Root* root) : WoodForm(root) {
    engine::NotificationCenter::instance().addObserver(
        this, [this] { dispose(); }, kRowEntered);
}

// The observer's callback holds this form's pointer, so it must be gone before the form is.
ActionForm::~ActionForm() {
    engine::NotificationCenter::instance().removeObserver(this, kRowEntered);
}

bool ActionForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("activity_hdbt.png");
    addPanel(m_board, "all_di16_", gui::kLeftEdgeAndCentre, kListBackSize, centreOf(m_board));
    auto* list = add<gui::ScrollTreeView>(m_board, centreOf(m_board), kListSize);
    list->m_iLeft = kRowOffset;
    for (Json::ArrayIndex row = 0; row < tables().activities().size(); ++row) {
        auto* item = createInst<ActionItem>(getRoot());
        list->addItem(item);
        // A row gets an empty value, not its table entry; only the number of entries counts here.
        item->setItem(Json::Value());
    }
    return true;
}
