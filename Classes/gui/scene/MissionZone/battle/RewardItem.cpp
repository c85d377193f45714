#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kRowSize{350, 100};
constexpr Size kNameBoxSize{200, 100};
constexpr Size kIconSize{70, 70};
constexpr float kNameWidth = 280;

}  // namespace

bool RewardItem::init() {
    setContentSize(kRowSize);
    m_slotBack = addImage(this, "all_landi.png", at(0, 0).anchor(kBottomLeft));
    auto* box = addPanel(this, "all_kuang_", kAllPieces, kNameBoxSize, at(110, 5).anchor(kBottomLeft));
    m_icon = addImage(m_slotBack, "all_jinbi.png", centreOf(m_slotBack));
    m_nameText = addText(box, "", {"green_1", gui::kDefaultFontSize, kNameWidth}, centreOf(box));
    m_nameText->setFontFrame({0, 0, 0, 5});
    return true;
}

void RewardItem::setIcon(engine::SpriteFrame* frame) {
    m_icon->setDisplayFrame(frame);
    m_icon->stretchTo(kIconSize);
}

void RewardItem::setName(const std::string& name) {
    m_nameText->setText(name);
}

void RewardItem::setNum(int count, const std::string& fontKey) {
    m_nameText->setKey(fontKey);
    m_nameText->setText(m_nameText->getRawText() + "\nX" + std::to_string(count));
}

void RewardItem::setIsTask() {
    addImage(m_slotBack, "inventory_renwu.png", at(10, 10).anchor(kBottomLeft));
}
