// Where the player advances a teammate's fighting or sailing skill: a strip of the team's portraits, the two
// skills of the chosen teammate, and a panel with what the next level of the chosen skill brings and costs.
#pragma once

#include <string>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class AdventurerItem;
class FontText;
class GBEventArg;
class ScrollsItem;
class SkillItem;
class Teammate;

namespace gui {
class GoldBar;
class ScrollView;
struct SCHideArg;
}  // namespace gui

/// Brings the teammates of one occupation (or sub-occupation, for sailing scrolls) to the front, the best
/// quality first; the others keep their order.
struct SkillSorter {
    int targetOcc;
    bool byOcc;

    bool operator()(const Teammate* a, const Teammate* b) const;
};

class AdvancedSkillsForm : public WoodForm, public KeepsTipsClear {
public:
    struct Parts : FrameParts {
        gui::Widget* innerBg;
        gui::Widget* panelBg;
        gui::GoldBar* goldBar;
        gui::Button* formationBtn;
        gui::Button* equipBtn;
        SkillItem* fightSkillCell;
        gui::Image* fightSkillTitle;
        gui::Image* sailSkillTitle;
        SkillItem* sailSkillCell;
        gui::ScrollView* adventurerList;
        gui::Image* leftArrow;
        gui::Image* rightArrow;
        gui::Image* titleFrame;
        FontText* titleText;
        gui::Image* levelFrame;
        FontText* levelText;
        FontText* classCaption;
        FontText* classText;
        FontText* scrollNameText;
        FontText* scrollCountText;
        FontText* curEffectCaption;
        FontText* curEffectText;
        FontText* nextEffectCaption;
        FontText* nextEffectText;
        FontText* detailCaption;
        FontText* detailText;
        ScrollsItem* scrollsItem;
        FontText* scrollCaption;
        gui::Button* advanceBtn;
        gui::Image* separatorLine;
        FontText* needLevelCaption;
        FontText* needLevelText;
        FontText* maxLevelText;
    };
    using Layer = LayoutAdapter<Parts>;

    using WoodForm::WoodForm;
    ~AdvancedSkillsForm() override;

    bool init() override;
    void entry() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;
    void layout(Layer& layer) const;
    /// The panel, full of lines from its title to its button. The title row above it is kept as every
    /// board's is, and a lone tip may stand there where the band between the cards is too low for it.
    engine::Rect tipsStandAbove() const override;
    /// Between the two skills' cards, the one band of the form that holds no line but a heading.
    engine::Rect tipsStandIn() const override;

    /// Rebuilds the strip, shows its first teammate and marks the cell of the chosen kind.
    using WoodForm::update;  // the node's per-frame one
    void update();

    /// Set by the opener, for a scroll used from the bag: whose skill it advances, and which of the two.
    void preferOccupation(int occupation, bool fighting);

    /// Shows a teammate of the team in both skill cells; an id that the team lacks changes nothing.
    void setSkillItem(std::string pID);
    /// Fills the panel for the shown teammate and one of its skills.
    void setAdSkillItem(bool fighting);

    /// "pID" of the teammate shown, and the skill that the panel shows.
    const std::string& selectedPID() const { return m_selectedPID; }
    bool isFightSkill() const { return m_isFightSkill; }

private:
    void buildSkillCells();
    void buildStrip();
    void buildPanel();
    void buildPanelTexts();
    void buildAdvance();

    void fillStrip();
    AdventurerItem* makeCell(const std::string& pID);
    void fillAdvanceButton(const Teammate& teammate);
    void fillScroll(const Teammate& teammate, const std::string& reel, int held);
    void fillSkillLines(const Teammate& teammate);
    void showMaxLevel(bool atMax);

    void onAdvItemClicked(BaseObject* sender, const vek::EventArg& arg);
    void onAdvPageMoved(BaseObject* sender, const gui::SCHideArg& arg);
    void onEquipBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onFormationBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSkillItemClicked(BaseObject* sender, const vek::EventArg& arg);
    void onAdvancedClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSkilUpActionEnd();
    void onAdvanceFailed(const std::string& command);
    void onAdvancedCB();
    void guideTheSkillLesson();
    void selectTheLessonsTeammate();
    /// Frames the cell and shows its teammate's skills in the panel.
    void selectCell(AdventurerItem& cell);
    void BuyItemCB(const GBEventArg& arg);

    Parts m_parts{};
    gui::Image* m_scrollOccIcon = nullptr;
    FontText* m_advanceCostText = nullptr;
    gui::Image* m_skillUpSprite = nullptr;

    int m_hasPreferredOcc = 0;
    int m_preferredOcc = 0;
    std::string m_selectedPID;
    TutorialGuide m_guide;  ///< on the advance button while the skill lesson's task is open
    bool m_isFightSkill = true;
};
