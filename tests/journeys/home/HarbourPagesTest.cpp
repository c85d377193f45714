// Both pages of the harbour in windows of every shape. Left of the column of buttons at the window's right
// edge the window shows each building that bears its name whole or not at all, and no button of the harbour's
// own lies on such a building or on its name.
#include <vector>

#include "Classes/gui/scene/Home/HomeBackImg.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/widget/ChainItem.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

using engine::Rect;

// Outlines and the pictures' empty corners, in design points: a building may pass the window's edge by this
// much, and a button may lie on the corner of a building's picture by this much.
constexpr float kSlack = 10;

struct Building {
    const gui::Widget* site;
    const gui::Widget* plate;
};

bool isWithin(const engine::Node* node, const engine::Node* holder) {
    for (; node; node = node->getParent()) {
        if (node == holder) return true;
    }
    return false;
}

/// The buildings on the panorama that show their names.
std::vector<Building> namedBuildings(const HomeBackImg& panorama) {
    std::vector<Building> found;
    for (const engine::Ptr<gui::Widget>& site : panorama.childWidgets()) {
        if (!site->isVisible() || !site->clickTarget) continue;
        for (const engine::Ptr<gui::Widget>& part : site->childWidgets()) {
            if (part->isVisible() && part->pictureName().ends_with(kPlatePicture))
                found.push_back({site.get(), part.get()});
        }
    }
    return found;
}

/// The left edge of the column of buttons that hangs at the window's right edge, or the window's right edge.
float viewEnd(const gui::Form& home) {
    float end = winSize().width;
    for (const engine::Node* child : home.getChildren()) {
        const auto* chain = dynamic_cast<const gui::ChainItem*>(child);
        if (!chain || !chain->isVisible()) continue;
        const gui::Widget* board = chain->getBoard(gui::CHAIN_DOWN);
        if (board && board->isVisible()) end = std::min(end, board->worldBox().minX());
    }
    return end;
}

/// The buttons of the harbour that lie over the panorama, each with its box.
void collectButtons(const engine::Node& node, const HomeBackImg& panorama,
                    std::vector<const gui::Widget*>& found) {
    if (!node.isVisible() || &node == &panorama) return;
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    if (widget && !widget->touchable) return;
    if (widget && widget->clickTarget && !dynamic_cast<const gui::Form*>(widget)) found.push_back(widget);
    for (const engine::Node* child : node.getChildren()) collectButtons(*child, panorama, found);
}

bool overlaps(const Rect& one, const Rect& other, float slack) {
    const Rect both = one.intersection(other);
    return both.size.width > slack && both.size.height > slack;
}

class HarbourPagesJourney : public HomeJourney, public testing::WithParamInterface<Size> {
protected:
    HarbourPagesJourney() : HomeJourney(inWindow(GetParam())) {}

    void checkPage(const std::string& page) {
        shot(std::to_string(static_cast<int>(GetParam().width)) + "x" +
             std::to_string(static_cast<int>(GetParam().height)) + "-" + page);
        const auto& home = form<HomeForm>();
        const auto& panorama = expect<HomeBackImg>();
        const float slack = kSlack * windowFitScale();
        const Rect view{{}, {viewEnd(home), winSize().height}};
        std::vector<const gui::Widget*> buttons;
        collectButtons(home, panorama, buttons);
        for (const auto& [site, plate] : namedBuildings(panorama)) {
            for (const gui::Widget* part : {site, plate}) {
                const Rect box = part->worldBox();
                if (!overlaps(box, view, slack)) continue;
                const Rect shown = box.intersection(view);
                EXPECT_GE(box.minX(), -slack) << page << ": cut by the window's edge: " << part->pictureName()
                                              << " of " << site->pictureName();
                for (const gui::Widget* button : buttons) {
                    if (isWithin(button, site) || isWithin(site, button)) continue;
                    EXPECT_FALSE(overlaps(button->worldBox(), shown, slack))
                        << page << ": " << button->pictureName() << " lies on " << part->pictureName()
                        << " of " << site->pictureName();
                }
            }
        }
    }
};

TEST_P(HarbourPagesJourney, ShowTheirNamedBuildingsWholeAndClearOfTheHarboursButtons) {
    arrive(As::Veteran);
    checkPage("first");
    const Vec2 sky{0, winSize().height / 2 + 165 * windowFitScale()};
    drag({sky + Vec2{0.8f * winSize().width, 0}, sky + Vec2{0.2f * winSize().width, 0}});
    wait(1);
    ASSERT_LT(expect<HomeBackImg>().getPositionX(), 0);
    checkPage("second");
}

INSTANTIATE_TEST_SUITE_P(, HarbourPagesJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

}  // namespace
