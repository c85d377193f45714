// The adventurer card: one pub candidate or one teammate in full, on a chained board. A candidate's card
// carries the player's silver and a recruit button with the price, and closes once the recruit is through.
#pragma once

#include <vector>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TrainingSparkles.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ChainWoodForm.h"

class Adventurer;
class AttrItem;
class FontText;
class GBEventArg;
class RecruitableAdventurer;
class Teammate;

namespace gui {
class CurrencyBar;
class SpliceImageWith1;
}  // namespace gui

class PubAdventurerInfoForm : public ChainWoodForm {
public:
    struct Parts : FrameParts {
        /// The player's silver, or prestige for a candidate paid in prestige.
        gui::CurrencyBar* currencyBar;
        gui::SpliceImageWith9* outerPanel;
        gui::SpliceImageWith9* innerPanel;
        gui::Image* halfBodyImg;
        gui::Image* portraitImg;
        gui::Image* qualityImg;
        FontText* levelText;
        FontText* nameText;
        std::vector<AttrItem*> attrItems;
        gui::Image* occHeadingImg;
        gui::SpliceImageWith1* occSeparator;
        gui::Image* occIcon;
        FontText* occNameText;
        FontText* occInfoText;
        FontText* stuntNameText;
        FontText* stuntDetailText;
        gui::Image* subOccHeadingImg;
        gui::SpliceImageWith1* subOccSeparator;
        gui::Image* subOccIcon;
        FontText* subOccNameText;
        FontText* subOccDetailText;
        FontText* skillNameText;
        FontText* skillDetailText;
        gui::Button* recruitBtn;
        FontText* costText;
    };
    using Layer = LayoutAdapter<Parts>;

    /// A candidate of the pub, by its "idx".
    PubAdventurerInfoForm(gui::Root* root, int pubIndex);
    PubAdventurerInfoForm(gui::Root* root, Teammate* teammate);

    bool init() override;
    void entry() override;
    void layout(Layer& layer);

private:
    enum class Variant { Candidate, Teammate };

    Variant variant() const { return teammate ? Variant::Teammate : Variant::Candidate; }
    void SetFromPubInfo();
    void SetFromTeammate();
    /// Builds the content from the candidate's or the teammate's record, as the variant tells.
    void fill(const Adventurer& shown);
    /// The portrait, level and name; gives the colour of the quality.
    std::string fillHeader(const Adventurer& shown, bool candidate, bool known);
    void fillAttributes(const Adventurer& shown, bool candidate, const std::string& colour);
    void fillOccupation(const Adventurer& shown);
    void fillSubOccupation(const Adventurer& shown);
    void fillGrowth(const Adventurer& shown);
    void fillRecruitButton(bool candidate);
    void addNameAndText(const std::string& name, const char* nameFont, const std::string& text, int z,
                        FontText*& nameWidget, FontText*& textWidget);
    bool belongsToShownTeam() const;

    void onRecruitBtnClicked();
    void pointAtRecruit();
    void onRecuritedSucc();

    Parts m_parts{};
    /// A new list of the pub replaces its candidates.
    engine::Watch<RecruitableAdventurer> adventurer;
    engine::Watch<Teammate> teammate;
    int pubIndex = -1;
    TrainingSparkles m_sparkles;
    TutorialGuide m_guide;
};
