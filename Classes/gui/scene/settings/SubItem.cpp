/*
 * Draws a settings button whose frame picture follows its chosen state, with an icon at its
 * centre.
 */
#include "Classes/gui/scene/settings/SubItem.h"

#include "Classes/gui/Screen.h"

SubItem::SubItem(gui::Root* root) : Button(root, utils::getPicture("quest_weijihuo.png")) {}

// The centre is cut to whole units: a width of 101 gives 50.
void SubItem::setIcon(const std::string& picture) {
    addImage(this, picture,
             at(static_cast<int>(getContentSize().width * 0.5f),
                static_cast<int>(getContentSize().height * 0.5f)));
}

void SubItem::setClick(bool selected) {
    setDisplayFrame(utils::getPicture(selected ? "quest_xuanzhong.png" : "quest_weijihuo.png"));
}
