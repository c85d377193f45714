/*
 * Adds a name line to the formation card, fitted to the card's width and coloured by quality. The
 * strip then reads the fitted sizes and gives all its names the smallest.
 */
#include "Classes/gui/scene/skill/AdventurerItem.h"

#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"

namespace {

constexpr int kNameSize = 22;
/// The name hangs this far below the card.
constexpr float kNameDrop = 2;

}  // namespace

bool AdventurerItem::init() {
    FormationItem::init();
    m_nameText = addText(this, "", {"white_1", kNameSize}, at(getWidth() / 2, -kNameDrop).anchor(kTop));
    return true;
}

void AdventurerItem::setAdvImg(const std::string& id) {
    FormationItem::setAdvImg(id);
    const Teammate* teammate = findTeammate(id);
    if (!teammate) return;
    setFittedText(m_nameText, teammate->queryStr("name"), kNameSize, getWidth());
    m_nameText->setKey(qualityLook(*teammate, "color"));
}

int AdventurerItem::nameSize() const {
    return m_nameText->getFontSize();
}

// Sets the size without fitting it again, so a value above nameSize() can make the name wider than
// the card.
void AdventurerItem::setNameSize(int size) {
    m_nameText->setFontSize(size);
}
