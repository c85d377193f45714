// The strengthening form's panel: the chosen piece, its values now and after one more level, and the price.
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/widget/EquipBar.h"

namespace {

constexpr int kSlotNameSize = 18;
/// How far below a slot's centre the highlight stands.
constexpr float kHighlightDrop = 10;

}  // namespace

// Writes the values first, and the name and price only when the chosen teammate's index lies
// within the team. A null item returns at once and leaves the panel as it stands, so emptying it
// is the work of setEquipHide.
void StrengthForm::setEquipPlanel(const EquipItem* item) {
    if (!item) return;
    showAttributes(*item);
    const int teamSize = static_cast<int>(thePlayer().currentTeam().teammates().size());
    if (m_selectedTeammate < 0 || m_selectedTeammate >= teamSize) return;
    showNameAndPrice(*item);
}

// Fills both columns from the lines that smithy::attributeLines gives for the piece's type. When
// there are fewer lines than rows, the labels of the spare rows are hidden, so all labels are
// shown again first in case the last piece hid some.
void StrengthForm::showAttributes(const EquipItem& item) {
    const int type = item.queryInt("type");
    for (int i = 0; i < kAttributeRows; ++i) {
        m_attrLabels[i]->setVisible(true);
        m_nextAttrLabels[i]->setVisible(true);
    }
    const auto lines = smithy::attributeLines(type);
    // Starts at zero so that a row without a line counts as having no value and is hidden below.
    // One line with 120 now and 135 next shows "+120" and "+135" in the first row and nothing in
    // the second.
    int values[kAttributeRows][2] = {};
    for (int i = 0; i < kAttributeRows; ++i) {
        if (i < std::ssize(lines)) {
            m_attrLabels[i]->setText(tr(lines[i].labelKey));
            m_nextAttrLabels[i]->setText(tr(lines[i].labelKey));
            values[i][0] = item.queryInt(lines[i].member);
            values[i][1] = item.queryInt(lines[i].nextMember);
        } else if (!lines.empty()) {
            m_attrLabels[i]->setVisible(false);
            m_nextAttrLabels[i]->setVisible(false);
        }
    }
    for (int i = 0; i < kAttributeRows; ++i) {
        FontText* shown[2] = {m_attrValues[i], m_nextAttrValues[i]};
        for (int column = 0; column < 2; ++column) {
            // A zero is hidden rather than shown as "+0". Its old text stays in the widget,
            // unseen.
            shown[column]->setVisible(values[i][column] != 0);
            if (values[i][column] == 0) continue;
            shown[column]->setText("+" + std::to_string(values[i][column]));
            if (column == 0) shown[column]->setKey("white_2");
        }
    }
}

void StrengthForm::showNameAndPrice(const EquipItem& item) {
    const int upLevel = item.queryInt("upLevel");
    // A piece may not pass the player's own level. For a player at level 30, a piece at 29 can
    // still go up, while one at 30 shows the maximum text in place of the price and disables both
    // buttons.
    const bool strengthenable = upLevel < thePlayer().level();
    for (gui::Widget* costLine :
         {static_cast<gui::Widget*>(m_costLabel), static_cast<gui::Widget*>(m_coinIcon),
          static_cast<gui::Widget*>(m_costText)}) {
        costLine->setVisible(strengthenable);
    }
    m_maxLevelText->setVisible(!strengthenable);
    m_stgBtn->setEnable(strengthenable);
    m_faskStgBtn->setEnable(strengthenable);

    std::string name = item.m_config->get("name", "").asString();
    if (upLevel != 0) name += "+" + std::to_string(upLevel);
    m_nameText->setText(name);
    m_nameText->setKey(qualityColour(item.queryStr("quality")));
    m_nameText->setVisible(true);
    const int price = item.queryInt("upCoin");
    // Red only warns: the buttons stay enabled when silver is short. A price equal to the silver
    // in hand stays white.
    m_costText->setKey(price > thePlayer().queryInt("coin") ? "red_1" : "white_2");
    m_costText->setText(std::to_string(price));
}

// Takes the piece from the slot's bar, not from the teammate, so the bars must be filled before
// this runs. A slot of -1 means that nothing worn was found, and the panel is left alone.
void StrengthForm::updatePanel() {
    if (m_selectedSlot < 0) return;
    EquipBar* slot = m_equipBars[m_selectedSlot];
    const auto* item = dynamic_cast<const EquipItem*>(slot->getItem());
    if (!item) return;
    place(m_selectFrame, at(whole(slot->getPosition() - Vec2{0, kHighlightDrop})).visible(true));
    m_selectedEquipBar->setEquipItem(item);
    setEquipPlanel(item);
}

// The item must not be null, as its quality and name are read without a check. Nothing is drawn
// when the chosen teammate has left the team or no slot is chosen.
void StrengthForm::updatePanelAtribut(const EquipItem* item) {
    Teammate* wearer = thePlayer().currentTeam().getTeamateByID(m_selectedPID);
    if (!wearer) return;
    if (m_selectedSlot < 0 || m_selectedSlot >= kSlots) return;
    // The piece is the one that the teammate wears already: the reply has changed it where it is.
    EquipBar* slot = m_equipBars[m_selectedSlot];
    slot->setEquipItem(item);
    slot->setNameText(
        true, qualityColour(item->queryStr("quality")),
        item->m_config->get("name", "").asString() + "+" + std::to_string(item->queryInt("upLevel")),
        kSlotNameSize);
    setEquipPlanel(item);
}

// Call this before filling the panel: true also shows the price line and both values of each row,
// which showAttributes and showNameAndPrice then hide where they don't apply. The attribute
// labels, the name and the maximum text are not in the list, so setEquipHide hides those.
void StrengthForm::setPlanelVisible(bool visible) {
    for (gui::Widget* widget : std::initializer_list<gui::Widget*>{
             m_attrValues[0], m_attrValues[1], m_nextAttrValues[0], m_nextAttrValues[1], m_nameFrame,
             m_panelTitleText, m_selectedEquipBar, m_currentCaption, m_nextCaption, m_separator, m_stgBtn,
             m_faskStgBtn, m_costLabel, m_coinIcon, m_costText}) {
        widget->setVisible(visible);
    }
    m_noEquipText->setVisible(!visible);
}
