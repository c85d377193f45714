#include "Classes/gui/battle/ResultPanel.h"

#include <algorithm>

#include "Classes/gui/Screen.h"

namespace {

constexpr int kTitleZ = 4;
constexpr int kOverTitleZ = 100;

// Design units from the window's bottom right corner.
constexpr Vec2 kHandFromCorner{-60, 85};
constexpr Vec2 kPadFromCorner{-60, 30};
/// Left of the pad, placed and scaled with the window as the hand and its pad are, so that it keeps clear of
/// the pad in a window of any size.
constexpr Vec2 kTapTextFromCorner{-100, 20};
/// The least room between the board's right edge and the hand: a wide board comes within a few points of the
/// window's corner, where the hand would seem to lie on the board's own corner.
constexpr float kBoardClearance = 20;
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

void showTapToContinue(gui::Form* form, const gui::Widget& board) {
    auto* hand = addImage(form, "quest_dianji.png", unplaced().z(5));
    // The board stands in the window's middle: how far the hand must move right to keep clear of it.
    const float window = winSize().width / windowFitScale();
    const float clear = (window + board.getWidth()) / 2 + kBoardClearance + hand->getWidth() / 2;
    const float shift = std::max(0.0f, clear - (window + kHandFromCorner.x));
    const auto fromCorner = [shift](Vec2 offset) {
        return onScreen(offset.x + shift, offset.y, ALIGN_BOTTOM_RIGHT);
    };
    place(hand, fromCorner(kHandFromCorner));
    hand->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kBobSeconds, kHandBob))));
    addImage(form, "quest_dianjidi.png", fromCorner(kPadFromCorner).z(5));
    addText(form, tr("battle19"), "white_1", fromCorner(kTapTextFromCorner).anchor(gui::kBottomRight).z(2));
}
