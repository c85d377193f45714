// One candidate's card at the pub: portrait, name in the colour of its quality, growth, occupations,
// attributes, price in silver or prestige and quality badge, with a recruit button. The portrait and the
// attribute panel open the adventurer card.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class ImageEx;
class RecruitableAdventurer;

namespace gui {
class Button;
class Image;
}  // namespace gui

class PartnerItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{300, 446};

    using Widget::Widget;

    bool init() override;

    using Widget::update;
    /// Shows the candidate and the card. A null candidate changes nothing.
    void update(const RecruitableAdventurer* adventurer);
    /// The card forgets its candidate, which has left the pub's list.
    void forget() { adventurer = {}; }
    /// Whether the recruit button, the portrait and the attribute panel take clicks.
    void setIsTouchable(bool touchable);
    /// How much the name had to shrink to fit; `fitNameTo` shows it at a common, smaller scale.
    float nameScale() const { return m_nameScale; }
    void fitNameTo(float scale);
    /// Lets the star of a hero shine.
    void FivePointAction();

    void onAdventurerBtnClicked();
    void onRecruitBtnClicked();

    /// The shown candidate: one of the player's, or one that the fast refresh made up. Null once it has left.
    engine::Watch<const RecruitableAdventurer> adventurer;
    /// The candidate's "name" and "idx" at the last click on the card.
    std::string candidateName;
    int pubIndex = -1;

    ImageEx* advImg = nullptr;
    gui::Button* recruitBtn = nullptr;
    gui::Button* attrPanel = nullptr;
    FontText* levelText = nullptr;
    gui::Image* starImg = nullptr;
    FontText* nameText = nullptr;
    FontText* occLabel = nullptr;
    FontText* occText = nullptr;
    FontText* subOccText = nullptr;
    FontText* hpText = nullptr;
    FontText* strText = nullptr;
    FontText* defText = nullptr;
    FontText* costText = nullptr;
    /// The currency of the price.
    gui::Image* costIcon = nullptr;
    gui::Image* qualityImg = nullptr;
    FontText* growthText = nullptr;

private:
    /// Keeps a long name clear of the level and the growth icon.
    void fitName();
    float m_nameScale = 1;
    /// Puts a text's left edge at `left`.
    static void placeFromLeft(FontText* text, float left, float y);
};
