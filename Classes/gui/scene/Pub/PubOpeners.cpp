// The pub's forms and where their widgets go.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Pub/HeroesForm.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/widget/AttrItem.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "Classes/gui/widget/SilverBar.h"
#include "tarsex/tarsex_gui/controls/Label.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace {

/// Everything is placed from the background's size, 960 x 640 as drawn.
struct PubFormLayer : PubForm::Layer {
    static constexpr int kTopBarFontSize = 24;
    // The top row holds the silver, the gold and the prestige that recruits are paid in, and the coupons of
    // the refreshes: smaller than elsewhere, so that all five fit left of the exit with room beside it for
    // the lesson's bubble that points at the exit, which would otherwise hide the coupons or a candidate.
    static constexpr float kTopRowScale = 0.75f;
    static constexpr float kTopRowLeft = 12;
    static constexpr float kTopRowGap = 10;

    /// The left edge of a widget and of all it holds, in the world.
    static float leftmost(const engine::Node& node) {
        float least = node.worldBox().minX();
        for (const engine::Ptr<engine::Node>& part : node.getChildren())
            least = std::min(least, leftmost(*part));
        return least;
    }

    /// Each counter after the last, from the left edge of its icon, which stands out of its slot.
    void layOutTopRow(float y) {
        float left = kTopRowLeft;
        const std::initializer_list<gui::Widget*> row{moneyBar, prestigeBar, refreshCouponCount,
                                                      seniorCouponCount};
        for (gui::Widget* counter : row) {
            counter->setScale(kTopRowScale);
            const float overhang = counter->convertToNodeSpace({leftmost(*counter), 0}).x * -1;
            const float width = counter->getContentSize().width;
            place(counter, at(left + (overhang + width / 2) * kTopRowScale, y));
            left += (overhang + width) * kTopRowScale + kTopRowGap;
        }
    }

    void layout() override {
        hangFromTop(backImage);
        const Size size = backImage->getContentSize();
        const float w = size.width;
        const float h = size.height;
        layOutTopRow(h - 31);
        topBarLabel->setFontSize(kTopBarFontSize);
        place(topBarLabel, at(0.5f * w + 163, h - 31));
        place(exitBtn, at(w - 54, h - 48));
        place(cards[0], at(w - 770, 0.5f * h));
        place(cards[1], at(0.5f * w, 0.5f * h));
        place(cards[2], at(w - 190, 0.5f * h));
        place(reputeIcon, at(w - 885, h - 605));
        place(beerImage, at(w - 585, h - 600));
        place(lockImage, at(w - 220, h - 590));
        place(item1Label, at(w - 125, h - 590));
        place(item2Label, at(w - 133, h - 620));
    }
};

/// A left column of portrait, level, name and attributes, and a right one that runs down from the panel's
/// top with the occupation, the stunt, the sub-occupation and its skill.
struct PubAdventurerInfoFormLayer : PubAdventurerInfoForm::Layer {
    static constexpr float kRightColumn = 250;
    static constexpr float kTextLeft = 258;
    static constexpr float kPortraitScale = 0.8f;
    /// Right of the button's caption and of the price's icon.
    static constexpr float kCostLeft = 112;
    /// Names wider than this shrink, so that the left column keeps clear of the right one.
    static constexpr float kLeftColumnEnd = 236;

    // A measured height of less than two points makes the steps one point longer or shorter.
    struct Steps {
        float top = 23, rightTop = 15, heading = 13, text = 1, stunt = 21, subHeading = 5;
    };

    void layout() override {
        hangFromTop(board);
        const Size boardSize = board->getContentSize();
        const Size title = titleImg->getContentSize();
        place(currencyBar,
              at(title.width + 75 + currencyBar->getWidth() / 2, boardSize.height - 16 - title.height / 2));
        place(outerPanel, at(boardSize.width / 2, boardSize.height - 276));
        place(innerPanel, centreOf(outerPanel));
        const Steps steps = measuredSteps();
        layOutLeftColumn(steps);
        layOutRightColumn(steps);
        place(recruitBtn, at(boardSize.width / 2, recruitBtn->getHeight() / 2 + 9));
        place(costText, at(kCostLeft, recruitBtn->getHeight() / 2).anchor(kLeft));
    }

    Steps measuredSteps() const {
        const bool thin =
            std::ranges::any_of(std::initializer_list<gui::Widget*>{occHeadingImg, occInfoText,
                                                                    stuntDetailText, subOccHeadingImg},
                                [](gui::Widget* widget) { return widget->getHeight() < 2; });
        if (!thin) return {};
        return {.top = 24, .rightTop = 16, .heading = 14, .text = 0, .stunt = 20, .subHeading = 6};
    }

    void layOutLeftColumn(const Steps& steps) {
        const float height = innerPanel->getHeight();
        const float top = height - steps.top;
        const Size backing = halfBodyImg->getContentSize();
        place(halfBodyImg, at(backing.width / 2 + 26, top - backing.height / 2));
        place(portraitImg, centreOf(halfBodyImg).anchor(kCentre).scaled(kPortraitScale));
        place(qualityImg, at(24, backing.height - qualityImg->getHeight() / 2));
        const float levelY = top - backing.height - levelText->getHeight() / 2 - 2;
        place(levelText, at(levelText->getWidth() / 2 + 26, levelY));
        const float nameLeft = levelText->getWidth() + 32;
        const float room = kLeftColumnEnd - nameLeft;
        if (nameText->getWidth() > room) nameText->setScale(room / nameText->getWidth());
        place(nameText, at(nameLeft + nameText->getWidth() * nameText->getScaleX() / 2, levelY));
        for (int i = 0; i < std::ssize(attrItems); ++i) {
            place(attrItems[i], at(attrItems[i]->getWidth() / 2 + 18, height - 282 - 50 * i));
        }
    }

    void layOutRightColumn(const Steps& steps) {
        const float y0 = innerPanel->getHeight() - steps.rightTop;
        place(occHeadingImg, leftAt(occHeadingImg, kRightColumn, y0 - occHeadingImg->getHeight() / 2 - 8));
        const float y1 = y0 - occHeadingImg->getHeight() - steps.heading;
        place(occSeparator, leftAt(occSeparator, kRightColumn, y1 - occSeparator->getHeight() / 2));
        const float y2 = y1 - occSeparator->getHeight() - steps.heading;
        place(occIcon, leftAt(occIcon, kRightColumn, y2 - occIcon->getHeight() / 2));
        const float occLeft = occIcon->getWidth() + kTextLeft;
        const float y3 = pairAt(occNameText, occInfoText, occLeft, y2) - steps.text;
        const float y4 = pairAt(stuntNameText, stuntDetailText, occLeft, y3 - 6) + 6 - steps.stunt;

        place(subOccHeadingImg,
              leftAt(subOccHeadingImg, kRightColumn, y4 - subOccHeadingImg->getHeight() / 2));
        const float y5 = y4 - subOccHeadingImg->getHeight() - steps.subHeading;
        place(subOccSeparator, leftAt(subOccSeparator, kRightColumn, y5 - subOccSeparator->getHeight() / 2));
        const float y6 = y5 - subOccSeparator->getHeight() - steps.heading;
        place(subOccIcon, leftAt(subOccIcon, kRightColumn, y6 - subOccIcon->getHeight() / 2));
        const float subLeft = subOccIcon->getWidth() + kTextLeft;
        const float y7 = pairAt(subOccNameText, subOccDetailText, subLeft, y6) - steps.text;
        pairAt(skillNameText, skillDetailText, subLeft, y7 - 6);
    }

    /// A centre-anchored widget whose left edge is at `left`.
    static Placement leftAt(const gui::Widget* widget, float left, float y) {
        return at(widget->getWidth() / 2 + left, y);
    }

    /// A name and its text from the same top-left corner; returns the text's foot.
    static float pairAt(FontText* name, FontText* text, float left, float top) {
        place(name, at(left, top).anchor(kTopLeft));
        place(text, at(left, top).anchor(kTopLeft));
        return top - text->getHeight();
    }
};

}  // namespace

PubForm* UIFactory::showPubForm() {
    PubForm* form = openLaidOut<PubFormLayer, PubForm>();
    if (form) form->downAction();
    return form;
}

HeroesForm* UIFactory::showHeroesForm() {
    return openForm<HeroesForm>();
}

PubAdventurerInfoForm* UIFactory::showPubAdventurerInfoForm(int candidateIndex) {
    return openLaidOut<PubAdventurerInfoFormLayer, PubAdventurerInfoForm>(candidateIndex);
}

PubAdventurerInfoForm* UIFactory::showAdventurerInfoForm(Teammate* teammate) {
    return openLaidOut<PubAdventurerInfoFormLayer, PubAdventurerInfoForm>(teammate);
}
