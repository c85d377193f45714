#include "Classes/gui/battle/ResultPanel.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr int kTitleZ = 4;
constexpr int kOverTitleZ = 100;

constexpr Placement kHand = onScreen(-60, 85, ALIGN_BOTTOM_RIGHT).z(5);
constexpr Placement kHandPad = onScreen(-60, 30, ALIGN_BOTTOM_RIGHT).z(5);
/// Left of the pad, placed and scaled with the window as the hand and its pad are, so that it keeps clear of
/// the pad in a window of any size.
constexpr Placement kTapText = onScreen(-100, 20, ALIGN_BOTTOM_RIGHT).anchor(gui::kBottomRight).z(2);
constexpr Vec2 kHandBob{0, -18};
constexpr float kBobSeconds = 0.5f;

void playOver(const ResultPanel& parts, const char* picture, float dx, const char* animation) {
    auto* image = addImage(parts.panel, picture, beside(parts.titleImage, dx, 10).z(kOverTitleZ));
    if (auto* play = animations().getAnimate(animation)) image->runAction(play);
}

}  // namespace

ResultPanel ResultPanel::addTo(gui::Form* form, Size outerSize, Size innerSize,
                               const std::string& titlePicture) {
    form->clickTarget = true;
    auto* panel = addPanel(form, "all_di6_", kAllPieces, outerSize, onScreenY(0, 0, ALIGN_CENTER));
    return {.panel = panel,
            .innerPanel = addPanel(panel, "all_di7_", kHollowPieces, innerSize, centreOf(panel)),
            .titleImage = addImage(panel, titlePicture, at(panel, 0.5f, 1).z(kTitleZ))};
}

void ResultPanel::sparkle() const {
    playOver(*this, "sl5.png", -10, "win");
}

void ResultPanel::drizzle() const {
    playOver(*this, "sb6.png", 0, "lose");
}

void showTapToContinue(gui::Form* form) {
    auto* hand = addImage(form, "quest_dianji.png", kHand);
    hand->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kBobSeconds, kHandBob))));
    addImage(form, "quest_dianjidi.png", kHandPad);
    addText(form, tr("battle19"), "white_1", kTapText);
}
