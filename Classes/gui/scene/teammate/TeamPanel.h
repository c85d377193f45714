// The attribute panel of one teammate on the teammate screen: portrait, stars, level and experience, the four
// worn pieces, and the values that they and the teammate's rank make. It hands its touches to its owner.
#pragma once

#include <array>
#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class EquipBar;
class FontText;
class ImageEx;
class Teammate;
class TeammateInfoForm;

namespace gui {
class ProgressBar;
}

/// Whether `teammate` can have its worn piece `equipmentId` forged now: a plan in the bag forges it into a
/// piece of no higher level than the teammate's. The plan's item id goes into `reelItemId` whenever there is
/// one.
bool canForge(const Teammate& teammate, const std::string& equipmentId, std::string& reelItemId);

class TeamPanel : public gui::Image {
public:
    static constexpr int kSlots = 4;
    static constexpr int kStars = 5;
    using Slots = std::array<EquipBar*, kSlots>;

    using Image::Image;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    /// Shows the teammate, and the swipe hints when there are others to swipe to. Null keeps what is shown.
    void setTeamateInfo(Teammate* teammate, bool showSwipeHints);
    void setStar();
    void updateAttribute();
    /// Whether the worn piece `equipmentId` can be forged now; a plan for it is kept in `reelItemId` either
    /// way.
    bool isLevel(const std::string& equipmentId, std::string& reelItemId) const;

    /// Weapon, head, body and foot.
    void setEquipBar(Slots& slots) const { slots = m_equipBars; }
    /// Star 1 to 5, or the portrait for 0; an empty rectangle for anything else. In scene coordinates.
    engine::Rect getStarPoint(int n) const;
    engine::Rect getOccIconPoint() const;

    /// Only the panel that shows the form's teammate has one; the others ignore the slots.
    void setOwner(TeammateInfoForm* owner) { m_ownerForm = owner; }
    Teammate* teammate() const { return m_teammate; }

private:
    /// The occupation, the sub-occupation and the might.
    void layOutWordsRow(const std::array<std::string, 3>& texts);
    FontText* createText(engine::Vec2 point);
    FontText* createFontText(engine::Vec2 point, const std::string& fontKey);
    void buildHead();
    void buildSlots();
    void buildRows();

    void onOccIconTouchBegan(BaseObject* sender, const vek::EventArg& arg);
    void onShowTeammateInfo();
    void onEquipBarClicked(BaseObject* sender, const vek::EventArg& arg);
    void onEquipMoveEnd(BaseObject* sender, const vek::EventArg& arg);

    gui::ProgressBar* m_expBar = nullptr;
    gui::Image* m_occIcon = nullptr;
    gui::Image* m_formationMark = nullptr;
    ImageEx* m_portrait = nullptr;
    std::array<gui::Image*, kStars> m_stars{};
    gui::Image* m_qualityFrame = nullptr;
    gui::Image* m_leftSwipeHint = nullptr;
    gui::Image* m_rightSwipeHint = nullptr;
    FontText* m_levelText = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_powerText = nullptr;
    FontText* m_occText = nullptr;
    FontText* m_subOccText = nullptr;
    FontText* m_hpText = nullptr;
    FontText* m_strText = nullptr;
    FontText* m_defText = nullptr;
    FontText* m_sStrText = nullptr;
    FontText* m_stuntText = nullptr;
    FontText* m_subOccSkillText = nullptr;
    Slots m_equipBars{};
    FontText* m_growthText = nullptr;
    gui::Widget* m_growthBadge = nullptr;
    engine::Watch<Teammate> m_teammate;
    engine::Watch<TeammateInfoForm> m_ownerForm;
};
