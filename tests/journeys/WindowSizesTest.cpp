// Every row of the catalogue of openings in windows of other shapes than the design's 960 x 640: one narrower
// (1024 x 768) and one wider (1136 x 640). Whatever takes touches lies whole inside the window and answers a
// touch at its middle, and a form that covers the design's window covers the whole window, so that no button
// of the harbour shows beside it.
#include <algorithm>
#include <sstream>

#include "tests/journeys/home/HomeJourney.h"
#include "tools/drive/Openings.h"
#include "tools/drive/Screen.h"

namespace {

using drive::Opening;
using engine::Rect;

struct Case {
    Size window;
    Opening opening;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.opening.name << " at " << c.window.width << "x" << c.window.height;
}

std::string sizeName(const Size& window) {
    return std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height));
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Size window : {Size{1024, 768}, Size{1136, 640}}) {
        for (const Opening& opening : drive::allOpenings()) all.push_back({window, opening});
    }
    return all;
}

// Pictures have margins, and a few controls stand a little over the window's edge at the design's size too
// (the shipyard's ships, the voyage's helm): a control may lose this much of its width or height to an edge.
constexpr float kEdgeShare = 0.1f;
// A form is a full-window one when a part of it covers the design's window, less this at each edge.
constexpr float kFullWindowMargin = 24;

bool holds(const Rect& outer, const Rect& inner, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

/// Whether the window shows all of the box but a tenth of its width or height at an edge.
bool showsNearlyAll(const Rect& window, const Rect& box) {
    const float dx = kEdgeShare * box.size.width;
    const float dy = kEdgeShare * box.size.height;
    return box.minX() >= window.minX() - dx && box.maxX() <= window.maxX() + dx &&
           box.minY() >= window.minY() - dy && box.maxY() <= window.maxY() + dy;
}

Rect shrunk(const Rect& box, float margin) {
    return {box.origin + Vec2{margin, margin}, {box.size.width - 2 * margin, box.size.height - 2 * margin}};
}

bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

struct Control {
    gui::Widget* widget;
    Rect box;  ///< What the scrolling views around it leave of it.
};

/// The visible widgets of `node`'s tree that take touches, each cut by the lists and pages that scroll it.
void collectControls(engine::Node& node, Rect clip, int depth, std::vector<Control>& controls) {
    if (!node.isVisible()) return;
    auto* widget = dynamic_cast<gui::Widget*>(&node);
    if (widget && !widget->touchable) return;
    const Rect box = node.worldBox().intersection(clip);
    if (isEmpty(box)) return;
    // A list or a page that scrolls shows nothing itself: its items are what is touched.
    const bool scrolls = widget && widget->moveReceiver && widget->pictureName().empty();
    if (widget && depth > 0 && widget->clickTarget && !scrolls) controls.push_back({widget, box});
    if (widget && widget->moveReceiver && depth > 0) clip = box;
    for (engine::Node* child : node.getChildren()) collectControls(*child, clip, depth + 1, controls);
}

/// The widget that a touch at `point` would press, as the root's dispatcher finds it.
gui::Widget* pressedAt(Vec2 point) {
    gui::Widget* pressed = nullptr;
    gui::Desktop::currentRoot()->postTravel(
        [point](const gui::Widget* widget) {
            return widget->isVisible() && widget->touchable && widget->isHit(point);
        },
        [&pressed](gui::Widget* widget) {
            if (widget->clickTarget) pressed = widget;
            return pressed != nullptr;
        });
    return pressed;
}

bool isWithin(const engine::Node* node, const engine::Node* holder) {
    for (; node; node = node->getParent()) {
        if (node == holder) return true;
    }
    return false;
}

std::string describeBox(const Rect& box) {
    std::ostringstream line;
    line << "[" << box.minX() << "," << box.minY() << " " << box.size.width << "x" << box.size.height << "]";
    return line.str();
}

std::string describe(const gui::Widget& widget, const Rect& box) {
    return drive::className(widget) + " " + widget.pictureName() + " \"" + widget.shownText() + "\" " +
           describeBox(box);
}

/// Whether the node draws a picture: a group that only holds others does not cover anything.
bool showsPicture(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return node.isVisible() && sprite && sprite->getDisplayFrame() && sprite->getOpacity() > 0;
}

/// Whether a picture of the form, at any depth, covers `area`.
bool coversWindow(const engine::Node& form, const Rect& area) {
    for (const engine::Node* part : form.getChildren()) {
        if (!part->isVisible()) continue;
        if ((showsPicture(*part) && holds(part->worldBox(), area, 0)) || coversWindow(*part, area))
            return true;
    }
    return false;
}

class WindowSizesJourney : public HomeJourney, public testing::WithParamInterface<Case> {
protected:
    WindowSizesJourney() : HomeJourney(options()) {}

    static drive::DriverOptions options() {
        drive::DriverOptions options;
        options.width = static_cast<int>(GetParam().window.width);
        options.height = static_cast<int>(GetParam().window.height);
        return options;
    }

    drive::OpeningStage m_stage{*this};
};

TEST_P(WindowSizesJourney, ControlsLieInsideTheWindowAndFullWindowFormsCoverIt) {
    arrive(As::Veteran);
    m_stage.setUp();
    if (GetParam().opening.prepare) GetParam().opening.prepare(m_stage);
    settle();
    GetParam().opening.open(m_stage);
    settle();
    wait(1);
    shot(sizeName(GetParam().window) + "-" + GetParam().opening.name);

    const std::vector<gui::Form*> forms = drive::visibleForms();
    // The settings' own screen is bare until one of its forms opens over it.
    if (forms.empty()) return;
    gui::Form* top = forms.front();
    const Rect window{{}, winSize()};

    std::vector<Control> controls;
    collectControls(*top, {{-1e6f, -1e6f}, {2e6f, 2e6f}}, 0, controls);
    for (const Control& control : controls) {
        EXPECT_TRUE(showsNearlyAll(window, control.box))
            << "outside the window: " << describe(*control.widget, control.box);
        const Rect shown = control.box.intersection(window);
        if (isEmpty(shown)) continue;
        const gui::Widget* pressed = pressedAt(shown.centre());
        EXPECT_TRUE(isWithin(pressed, control.widget))
            << "covered: " << describe(*control.widget, control.box) << " by "
            << (pressed ? describe(*pressed, pressed->worldBox()) : "nothing");
    }

    // A part of the form as large as the design's window, less a margin, makes it a full-window form, and
    // something in it must then cover the window.
    const float fit = windowFitScale();
    const Size fullWindow{(kDesignWidth - 2 * kFullWindowMargin) * fit,
                          (kDesignHeight - 2 * kFullWindowMargin) * fit};
    const auto isFullWindow = [&](const engine::Node* part) {
        const Size size = part->worldBox().size;
        return showsPicture(*part) && size.width >= fullWindow.width && size.height >= fullWindow.height;
    };
    const auto board = std::ranges::find_if(top->getChildren(), isFullWindow);
    if (board != top->getChildren().end()) {
        EXPECT_TRUE(coversWindow(*top, shrunk(window, kFullWindowMargin)))
            << "a full-window form leaves bands of the window: " << drive::className(**board) << " "
            << describeBox((*board)->worldBox());
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowSizesJourney, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.opening.name) + "_" + sizeName(info.param.window);
                         });

}  // namespace
