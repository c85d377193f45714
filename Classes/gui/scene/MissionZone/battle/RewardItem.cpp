#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

constexpr Size kRowSize{350, 100};
constexpr Size kNameBoxSize{200, 100};
constexpr Size kIconSize{70, 70};
// The name and the count stand centred on the box, one over the other, in the ink of its parchment unless
// the item's quality colours them; a long name shrinks to the box's inside.
constexpr float kNameWidth = 176;
constexpr float kNameLine = 0.64f;
constexpr float kCountLine = 0.32f;

}  // namespace

bool RewardItem::init() {
    setContentSize(kRowSize);
    m_slotBack = addImage(this, "all_landi.png", at(0, 0).anchor(kBottomLeft));
    auto* box = addPanel(this, "all_kuang_", kAllPieces, kNameBoxSize, at(110, 5).anchor(kBottomLeft));
    m_icon = addImage(m_slotBack, "all_jinbi.png", centreOf(m_slotBack));
    m_nameText = addText(box, "", kParchmentInk, at(box, 0.5f, kNameLine));
    m_countText = addText(box, "", kParchmentInk, at(box, 0.5f, kCountLine));
    return true;
}

void RewardItem::setIcon(engine::SpriteFrame* frame) {
    m_icon->setDisplayFrame(frame);
    m_icon->stretchTo(kIconSize);
}

void RewardItem::setName(const std::string& name) {
    m_nameText->setText(name);
    shrinkToFit(m_nameText, kNameWidth);
}

void RewardItem::setNum(int count, const std::string& fontKey) {
    m_nameText->setKey(fontKey);
    m_countText->setKey(fontKey);
    m_countText->setText("X" + std::to_string(count));
    shrinkToFit(m_nameText, kNameWidth);
}

void RewardItem::setIsTask() {
    addImage(m_slotBack, "inventory_renwu.png", at(10, 10).anchor(kBottomLeft));
}
