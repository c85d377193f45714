/*
 * Builds a reward cell from a named layout and switches its parts by name. The constructor only
 * keeps the layout's name; init loads it, so the other methods work only after init. Derived
 * classes fill the cell through showReward and showLook.
 */
#include "Classes/gui/scene/daily/RewardCell.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/BorderSpark.h"
#include "Classes/gui/widget/ItemVIPItem.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

RewardCell::RewardCell(gui::Root* root, std::string layout) : Widget(root), m_layout(std::move(layout)) {}

bool RewardCell::init() {
    if (!Widget::init()) return false;
    setContentSize(kCellSize);
    m_elements = gui::loadLayout(this, m_layout);
    auto* place = m_elements.get("ItemImg");
    // ItemImg serves only as the parent and the place of the item icon, so its own picture is made
    // transparent.
    place->setOpacity(0);
    m_itemIcon = add<ItemVIPItem>(place, centreOf(place));
    return true;
}

gui::Button* RewardCell::getButton() const {
    return m_elements.find<gui::Button>("GetRewardBtn");
}

engine::Rect RewardCell::firstButtonBox(const gui::ScrollView& row) {
    const auto* first = row.itemAt<RewardCell>(0);
    return first ? first->getButton()->boundingBoxToScene() : engine::Rect{};
}

void RewardCell::setEndVisible(bool visible) {
    m_elements.get("point")->setVisible(visible);
}

void RewardCell::showReward(const std::string& key, const std::string& title, const std::string& amount,
                            const std::string& itemID) {
    m_rewardKey = key;
    // A layout may have either name, both or neither; each one found gets the title.
    for (const char* name : {"ItemName", "ItemText"}) {
        if (auto* text = m_elements.find<FontText>(name)) text->setText(title);
    }
    m_elements.get<FontText>("ItemNum")->setText(amount);
    m_itemIcon->setItem(itemID);
}

// Ready shows the button with its spark and neither image. NotDue shows UnCompleteImg alone, and
// Collected shows it together with CompleteImg. The spark is stopped whenever the button is
// hidden.
void RewardCell::showLook(Look look) {
    gui::Button* button = getButton();
    m_elements.get("CompleteImg")->setVisible(look == Look::Collected);
    m_elements.get("UnCompleteImg")->setVisible(look != Look::Ready);
    button->setVisible(look == Look::Ready);
    if (look == Look::Ready) {
        runBorderSpark(button);
    } else {
        stopBorderSpark(button);
    }
}
