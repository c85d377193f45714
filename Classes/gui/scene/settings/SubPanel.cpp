/*
 * Holds the frame that the settings pages share: one background panel, emptied and refilled by
 * setPanelType(), and the helpers that put inputs, lines and texts on it. The constructor
 * subscribes to the account and role events, so a reply can arrive while any page is shown, and
 * m_type tells the handlers which one that is.
 */
#include "Classes/gui/scene/settings/SubPanel.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "engine/input/EditBox.h"
#include "engine/io/KeyValueStore.h"

SubPanel::SubPanel(gui::Root* root) : Widget(root) {
    listen(GBE_ROLE_DELETED, &SubPanel::onDelteRole);
    listen(GBE_ACCOUNT_BOUND, &SubPanel::onBindCallBack);
    listen(GBE_ACCOUNT_SWITCHED, &SubPanel::onChangeCallBack);
}

bool SubPanel::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    setContentSize(kPanelSize);
    m_background = addPanel(this, "all_di6_", kAllPieces, kPanelSize, at(0, 0).anchor(kBottomLeft));
    return true;
}

void SubPanel::setPanelType(int type) {
    // This takes away the widgets that m_bindInputs points to, so the list is cleared along with
    // them.
    m_background->removeAllChildren();
    m_bindInputs.clear();
    m_type = type;
    switch (type) {
        case PANEL_BIND: return bind();
        case PANEL_CHANGE: return change();
        case PANEL_HELP: return help();
        case PANEL_MAKE: return make();
        case PANEL_CONTACT: return Contact();
        case PANEL_DEL: return del();
        default: return;
    }
}

engine::EditBox* SubPanel::createInputText(engine::Vec2 pos, const std::string& placeholder) {
    engine::EditBox* box = addInputBox(m_background, "login_shurukuang.png", 20, at(pos).exact());
    box->setPlaceHolder(placeholder);
    return box;
}

gui::SpliceImageWith1* SubPanel::createLine(engine::Vec2 pos) {
    return addTiled(m_background, "all_shengluexian.png", {600, gui::kAutoSize}, at(pos).exact());
}

// Here pos is the text's bottom left corner, so texts of different lengths start at the same x.
FontText* SubPanel::createFontText(const std::string& content, const std::string& fontKey, int size,
                                   engine::Vec2 pos) {
    return addText(m_background, content, {fontKey, size}, at(pos).exact().anchor(kBottomLeft));
}

std::string getUname() {
    return engine::KeyValueStore::instance().getString("UNAME");
}

std::string getUid() {
    return engine::KeyValueStore::instance().getString("UID");
}
