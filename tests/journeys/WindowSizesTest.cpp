// Every row of the catalogue of openings in windows of the design's 960 x 640 and of other shapes: narrower
// (1024 x 768, 800 x 600) and wider (1136 x 640, 1920 x 1080). Whatever takes touches lies whole inside the
// window and answers a touch at its middle, a form that covers the design's window covers the whole window,
// so that no button of the harbour shows beside it, nor a larger copy of its board, no text runs past the
// plate or board that holds it or comes up to its sides, and no line lies on an icon, a badge or a small
// button of another part. A list at rest shows its rows whole, or not at all, and a paged list a mark for
// each of its pages, or none. Every board, emblem and plate is drawn at its size in the design's window times
// the window's fit scale, what lies on a chart seen whole there lies on it in every window, and a backdrop
// grows by one factor both ways.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "tarsex/tarsex_gui/controls/MagicText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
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
    for (const Size window :
         {Size{960, 640}, Size{1024, 768}, Size{1136, 640}, Size{1920, 1080}, Size{800, 600}}) {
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

void collectPictures(const engine::Node& node, std::vector<Rect>& boxes) {
    if (!node.isVisible()) return;
    if (showsPicture(node)) boxes.push_back(node.worldBox());
    for (const engine::Node* part : node.getChildren()) collectPictures(*part, boxes);
}

// Points across the area, this many a side, at which a full-window form must show one of its pictures.
constexpr int kCoverSamples = 12;

/// Whether the pictures of the form, at any depth, cover `area` together.
bool coversWindow(const engine::Node& form, const Rect& area) {
    std::vector<Rect> boxes;
    for (const engine::Node* part : form.getChildren()) collectPictures(*part, boxes);
    for (int i = 0; i <= kCoverSamples; ++i) {
        for (int j = 0; j <= kCoverSamples; ++j) {
            const Vec2 point =
                area.origin + Vec2{area.size.width * i / kCoverSamples, area.size.height * j / kCoverSamples};
            if (std::ranges::none_of(boxes, [&](const Rect& box) { return box.contains(point); }))
                return false;
        }
    }
    return true;
}

struct Shown {
    const engine::Node* node;
    Rect box;
};

void collectFramed(const engine::Node& node, std::vector<Shown>& shown) {
    if (!node.isVisible()) return;
    if (showsPicture(node)) shown.push_back({&node, node.worldBox()});
    for (const engine::Node* part : node.getChildren()) collectFramed(*part, shown);
}

/// A picture that the form shows again, larger, around itself: what fills the window round a board shows
/// a second set of what the board shows.
std::vector<Shown> repeatedLarger(const engine::Node& form) {
    std::vector<Shown> shown;
    collectFramed(form, shown);
    std::vector<Shown> repeated;
    for (const Shown& outer : shown) {
        const auto* frame = dynamic_cast<const engine::Sprite&>(*outer.node).getDisplayFrame();
        const bool copies = std::ranges::any_of(shown, [&](const Shown& inner) {
            return inner.node != outer.node &&
                   dynamic_cast<const engine::Sprite&>(*inner.node).getDisplayFrame() == frame &&
                   holds(outer.box, inner.box, 0) && outer.box.size.width > inner.box.size.width + 1;
        });
        if (copies) repeated.push_back(outer);
    }
    return repeated;
}

/// Whether the node is a text: what it holds repeats its words.
bool isText(const engine::Node& node) {
    const auto* text = dynamic_cast<const gui::MagicText*>(&node);
    return text && !text->shownText().empty();
}

/// Whether the node shows a picture that can hold a text: a plate, a board, a button or a panel of pieces.
bool canHoldText(const engine::Node& node) {
    if (isText(node) || dynamic_cast<const gui::MagicText*>(&node)) return false;
    if (const auto* widget = dynamic_cast<const gui::Widget*>(&node)) {
        if (widget->getOpacity() == 0) return false;
        if (!widget->pictureName().empty()) return true;
    }
    return showsPicture(node);
}

// Outlines and the pictures' soft edges: a text may pass its holder's box by this much, in design points.
constexpr float kTextSlack = 2;
// A text keeps this far from the sides of a plate or a board that holds it, in design points, clear of its
// frame; a badge or a small plate that only holds a number is left to its own look.
constexpr float kSideClearance = 7;
constexpr float kClearedHolderWidth = 64;

struct Overflow {
    const engine::Node* text;
    const engine::Node* holder;  ///< Null for the window.
    Rect box;
    bool touchesSide = false;  ///< Whether the text stays within its holder but comes up to a side of it.
};

/// The visible texts of `node`'s tree that run past the innermost picture around them whose box holds their
/// middle, or past the window. A text that a scrolling view holds is judged by what the view and the window
/// show of it.
void collectOverflows(const engine::Node& node, Rect clip, int depth,
                      std::vector<const engine::Node*>& holders, std::vector<Overflow>& overflows) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    if (isText(node)) {
        const Rect box = node.worldBox().intersection(clip);
        const Rect window{{}, winSize()};
        // What a scrolling view hides is out of sight, but a text that the window alone loses is gone.
        if (isEmpty(box)) return;
        const float slack = kTextSlack * windowFitScale();
        const auto holder = std::find_if(holders.rbegin(), holders.rend(), [&](const engine::Node* picture) {
            return picture->worldBox().contains(box.centre());
        });
        if (!holds(window, box, slack)) {
            overflows.push_back({&node, nullptr, box});
        } else if (holder != holders.rend() && !holds((*holder)->worldBox(), box, slack)) {
            overflows.push_back({&node, *holder, box});
        } else if (holder != holders.rend()) {
            const Rect plate = (*holder)->worldBox();
            const float scale = windowFitScale();
            const float clearance = std::min(box.minX() - plate.minX(), plate.maxX() - box.maxX());
            if (plate.size.width > kClearedHolderWidth * scale && clearance < kSideClearance * scale)
                overflows.push_back({&node, *holder, box, true});
        }
        return;
    }
    // A list, a page or a panorama that scrolls cuts off its content, as the window does.
    if (widget && widget->moveReceiver && depth > 0)
        clip = node.worldBox().intersection(clip).intersection({{}, winSize()});
    const bool isHolder = canHoldText(node);
    if (isHolder) holders.push_back(&node);
    for (const engine::Node* child : node.getChildren())
        collectOverflows(*child, clip, depth + 1, holders, overflows);
    if (isHolder) holders.pop_back();
}

// An icon, a badge or a small button beside a line is at most this large a side, in design points; a larger
// picture is a portrait or a plate, which a line may lie on.
constexpr float kIconSide = 64;
// A line and an icon overlap when they share more than this, in design points, both across and down:
// outlines and the pictures' soft edges may touch.
constexpr float kOverlapSlack = 4;

struct Part {
    const engine::Node* node;
    Rect box;  ///< What the window and the views that scroll it show of it.
};

bool isBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

/// The lines and the icons of `node`'s tree that the window shows, each cut by the views that scroll it.
void collectLinesAndIcons(const engine::Node& node, Rect clip, int depth, std::vector<Part>& lines,
                          std::vector<Part>& icons) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    const Rect box = node.worldBox().intersection(clip);
    if (isText(node)) {
        if (!isEmpty(box) && !isBlank(widget->shownText())) lines.push_back({&node, box});
        return;
    }
    if (widget && widget->moveReceiver && depth > 0)
        clip = node.worldBox().intersection(clip).intersection({{}, winSize()});
    const float side = kIconSide * windowFitScale();
    const bool pictured =
        showsPicture(node) || (widget && widget->clickTarget && !widget->pictureName().empty());
    const Size size = node.worldBox().size;
    if (depth > 0 && pictured && !isEmpty(box) && size.width <= side && size.height <= side)
        icons.push_back({&node, box});
    for (const engine::Node* child : node.getChildren())
        collectLinesAndIcons(*child, clip, depth + 1, lines, icons);
}

/// The lines that lie on an icon, a badge or a small button that neither holds them nor belongs to them: a
/// name across a badge, a level over a button.
std::vector<std::pair<Part, Part>> linesOnIcons(const engine::Node& form) {
    std::vector<Part> lines;
    std::vector<Part> icons;
    collectLinesAndIcons(form, {{-1e6f, -1e6f}, {2e6f, 2e6f}}, 0, lines, icons);
    const float slack = kOverlapSlack * windowFitScale();
    std::vector<std::pair<Part, Part>> found;
    for (const Part& line : lines) {
        for (const Part& icon : icons) {
            if (isWithin(line.node, icon.node) || isWithin(icon.node, line.node)) continue;
            const Rect common = line.box.intersection(icon.box);
            if (common.size.width > slack && common.size.height > slack) found.emplace_back(line, icon);
        }
    }
    return found;
}

std::string describeNode(const engine::Node& node) {
    const auto* widget = dynamic_cast<const gui::Widget*>(&node);
    return drive::className(node) + " " +
           (widget ? widget->pictureName() + " \"" + widget->shownText() + "\"" : "") + " " +
           describeBox(node.worldBox());
}

struct RowsList {
    const engine::Node* panel;  ///< Null for what is no list of rows.
    bool across;                ///< Whether the rows follow each other from left to right.
};

/// The panel that a list lays its rows out on, and the way that they follow each other.
RowsList rowsOf(const engine::Node& node) {
    if (const auto* list = dynamic_cast<const gui::ScrollTreeView*>(&node)) return {list->getPanel(), false};
    if (const auto* list = dynamic_cast<const gui::ScrollView*>(&node))
        return {list->getPanel(), list->m_iDirection == gui::SCROLL_HORIZONTAL};
    // A paged list's pages lie side by side, and the next may show at the edge of the one at rest.
    if (const auto* list = dynamic_cast<const gui::PageView*>(&node)) return {list->getPanel(), true};
    return {nullptr, false};
}

// Rows that still show in part, by their kind and the catalogue row that shows them (any, where empty): the
// first recharge's row and the VIP levels stand in rows taller than a third of their list, and the compose
// list's reels stand a few points above its top by their offset.
struct RowLeftInPart {
    std::string_view row;
    std::string_view opening;
};
constexpr RowLeftInPart kRowsLeftInPart[] = {
    {"PutVIPFristItem", ""}, {"PowerVIPItem", ""}, {"EquipReelItem", "ComposeForm"}};

struct CutRow {
    const engine::Node* list;
    const engine::Node* row;
};

/// The rows of the visible lists of `node`'s tree that their list shows in part at an end.
void collectCutRows(const engine::Node& node, std::vector<CutRow>& cut) {
    if (!node.isVisible()) return;
    if (const RowsList list = rowsOf(node); list.panel) {
        const Rect view = node.worldBox();
        const float slack = kTextSlack * windowFitScale();
        for (const engine::Node* row : list.panel->getChildren()) {
            if (!row->isVisible()) continue;
            // A row shows in part where a picture of it reaches into the view and is cut by its edge: a row
            // beyond the edge may draw a plate wider than itself into the view. A row whose own box lies in
            // the view is whole, whatever glow stands out of it, and so is one whose margins alone stand out.
            const auto within = [&](const Rect& part) {
                return list.across ? part.minX() >= view.minX() - slack && part.maxX() <= view.maxX() + slack
                                   : part.minY() >= view.minY() - slack && part.maxY() <= view.maxY() + slack;
            };
            const auto reachesIn = [&](const Rect& part) {
                return list.across ? part.maxX() > view.minX() + slack && part.minX() < view.maxX() - slack
                                   : part.maxY() > view.minY() + slack && part.minY() < view.maxY() - slack;
            };
            if (within(row->worldBox())) continue;
            std::vector<Rect> pictures;
            collectPictures(*row, pictures);
            if (pictures.empty()) pictures.push_back(row->worldBox());
            if (std::ranges::any_of(pictures,
                                    [&](const Rect& part) { return reachesIn(part) && !within(part); }))
                cut.push_back({&node, row});
        }
    }
    for (const engine::Node* child : node.getChildren()) collectCutRows(*child, cut);
}

struct PageMarks {
    const gui::PageView* view;
    int marks;
};

/// The visible paged lists of `node`'s tree, with the page marks that each shows: the small pictures beside
/// its pages.
void collectPageMarks(const engine::Node& node, std::vector<PageMarks>& found) {
    if (!node.isVisible()) return;
    if (const auto* view = dynamic_cast<const gui::PageView*>(&node)) {
        const auto isMark = [view](const engine::Node* part) {
            return part != view->getPanel() && showsPicture(*part) &&
                   part->getContentSize().width < view->getWidth() / 4;
        };
        found.push_back({view, static_cast<int>(std::ranges::count_if(view->getChildren(), isMark))});
    }
    for (const engine::Node* child : node.getChildren()) collectPageMarks(*child, found);
}

constexpr Size kDesignWindow{kDesignWidth, kDesignHeight};

// A picture that spans the window's width or height, less this at each edge, is a backdrop, a band or a
// mask, which grows with the window by either of its sides; so is all that it holds.
constexpr float kSpanMargin = 24;
// Pictures as large as the design's window that are still plates, to be seen whole as a board is: the
// prologue's chart and the sea chart.
constexpr std::string_view kWindowSizedPlates[] = {"scene_xuzhang.jpg", "map_haiyu.jpg"};
// Rounding to whole points and the soft edges of stretched pictures: a drawn size may differ from the
// scaled one by this much, in design points, and by this share.
constexpr float kSizeSlack = 2;
constexpr float kSizeShare = 0.02f;

bool spans(const Rect& box, const Size& window) {
    return box.size.width >= window.width - 2 * kSpanMargin ||
           box.size.height >= window.height - 2 * kSpanMargin;
}

bool isPlate(const gui::Widget* widget) {
    return widget && std::ranges::any_of(kWindowSizedPlates, [&](std::string_view plate) {
               return widget->pictureName().ends_with(plate);
           });
}

/// Names each node by the path of classes and pictures from its form down, counting siblings of one name.
class DrawnParts {
public:
    /// The pictures of the visible forms, and of what the screen shows above them, with their drawn sizes:
    /// texts aside, and backdrops with what they hold.
    static DrawnParts ofScreen() {
        DrawnParts parts;
        parts.visit([&](const std::string& key, const engine::Node& node) {
            parts.m_boxes[key] = node.worldBox();
            if (isPlate(dynamic_cast<const gui::Widget*>(&node))) parts.m_plates.insert(key);
            return true;
        });
        return parts;
    }

    /// Calls `check` with each part that the screen shows and that `reference` shows too, until it answers
    /// false for a part, whose own parts are then skipped.
    void compare(const DrawnParts& reference,
                 const std::function<bool(const engine::Node&, Size atReference)>& check) const {
        visit([&](const std::string& key, const engine::Node& node) {
            const auto found = reference.m_boxes.find(key);
            return found == reference.m_boxes.end() || check(node, found->second.size);
        });
    }

    struct Held {
        std::string part;
        std::string board;
    };

    /// The parts that lie whole on a plate as large as the design's window in `reference` that does not hold
    /// them, as a title or a button in a chart's corner, by the names that they have here too.
    std::vector<Held> heldAsIn(const DrawnParts& reference, float slack) const {
        std::vector<Held> held;
        for (const auto& [board, boardBox] : reference.m_boxes) {
            if (!reference.m_plates.contains(board) || !m_boxes.contains(board)) continue;
            const std::string form = board.substr(0, board.find('/'));
            for (const auto& [part, partBox] : reference.m_boxes) {
                if (part == board || part.starts_with(board + "/") || !part.starts_with(form + "/")) continue;
                if (m_boxes.contains(part) && holds(boardBox, partBox, slack)) held.push_back({part, board});
            }
        }
        return held;
    }

    const Rect& box(const std::string& key) const { return m_boxes.at(key); }

private:
    using Visitor = std::function<bool(const std::string&, const engine::Node&)>;

    static std::string nameOf(const engine::Node& node) {
        const auto* widget = dynamic_cast<const gui::Widget*>(&node);
        return drive::className(node) + (widget ? " " + widget->pictureName() : "");
    }

    static void visitChildren(const engine::Node& node, const std::string& path, const Visitor& visitor) {
        std::map<std::string, int> seen;
        for (const engine::Node* child : node.getChildren()) {
            const std::string name = nameOf(*child);
            visitTree(*child, path + "/" + name + "#" + std::to_string(seen[name]++), visitor);
        }
    }

    static void visitTree(const engine::Node& node, const std::string& key, const Visitor& visitor) {
        if (!node.isVisible() || dynamic_cast<const gui::MagicText*>(&node)) return;
        if (showsPicture(node)) {
            const bool plate = isPlate(dynamic_cast<const gui::Widget*>(&node));
            if (!plate && (spans(node.worldBox(), winSize()) ||
                           spans(node.worldBox(), kDesignWindow * windowFitScale())))
                return;
            if (!visitor(key, node)) return;
        }
        visitChildren(node, key, visitor);
    }

    void visit(const Visitor& visitor) const {
        const gui::Root* root = gui::Desktop::currentRoot();
        if (!root) return;
        int index = 0;
        for (const gui::Form* form : drive::visibleForms()) {
            visitChildren(*form, drive::className(*form) + "#" + std::to_string(index++), visitor);
        }
        for (const engine::Node* child : root->getChildren()) {
            if (!dynamic_cast<const gui::Form*>(child)) visitTree(*child, "above/" + nameOf(*child), visitor);
        }
    }

    std::map<std::string, Rect> m_boxes;
    std::set<std::string> m_plates;
};

/// Whether a picture is a backdrop: as wide or as high as the design's window, and no strip, such as the
/// edges that a board draws out to the window's.
bool isBackdrop(const Size& size) {
    return (size.width >= kDesignWidth || size.height >= kDesignHeight) && size.width >= kDesignWidth / 2 &&
           size.height >= kDesignHeight / 2;
}

/// The backdrops of `node`'s tree that are stretched by the window's two factors instead of growing by one.
void collectStretchedBackdrops(const engine::Node& node, std::vector<const engine::Node*>& stretched) {
    if (!node.isVisible()) return;
    const Size size = node.getContentSize();
    if (showsPicture(node) && isBackdrop(size)) {
        const Size drawn = node.worldBox().size;
        const float across = drawn.width / size.width;
        const float down = drawn.height / size.height;
        if (std::abs(across - down) > kSizeShare * down) stretched.push_back(&node);
    }
    for (const engine::Node* child : node.getChildren()) collectStretchedBackdrops(*child, stretched);
}

bool nearly(float drawn, float expected) {
    return std::abs(drawn - expected) <= kSizeSlack * windowFitScale() + kSizeShare * expected;
}

class WindowSizesJourney : public HomeJourney, public testing::WithParamInterface<Case> {
protected:
    WindowSizesJourney() : HomeJourney(inWindow(GetParam().window)) {}

    /// Opens the row over the ready role's harbour, as a player would come to it, on `stage`.
    void openRow(drive::OpeningStage& stage) {
        arrive(As::Veteran);
        stage.setUp();
        if (GetParam().opening.prepare) GetParam().opening.prepare(stage);
        settle();
        GetParam().opening.open(stage);
        settle();
        wait(1);
    }

    /// What the row shows at the design's size, in a game of its own that starts over and plays the same.
    DrawnParts drawnAtDesignSize() {
        if (GetParam().window == kDesignWindow) return {};
        startOverFor(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
        DrawnParts parts;
        {
            drive::OpeningStage stage{*this};
            openRow(stage);
            parts = DrawnParts::ofScreen();
        }
        startOverFor(static_cast<int>(GetParam().window.width), static_cast<int>(GetParam().window.height));
        return parts;
    }

    drive::OpeningStage m_stage{*this};
};

TEST_P(WindowSizesJourney, ControlsAndTextsLieInsideTheWindowAndFullWindowFormsCoverIt) {
    const DrawnParts atDesignSize = drawnAtDesignSize();
    openRow(m_stage);
    shot(sizeName(GetParam().window) + "-" + GetParam().opening.name);

    std::vector<const engine::Node*> stretched;
    for (const gui::Form* form : drive::visibleForms()) collectStretchedBackdrops(*form, stretched);
    for (const engine::Node* backdrop : stretched)
        ADD_FAILURE() << "a backdrop is stretched by the window's two factors: " << describeNode(*backdrop);

    // Every board, emblem and plate is drawn as it is in the design's window, scaled to fit this one.
    DrawnParts::ofScreen().compare(atDesignSize, [](const engine::Node& part, Size atDesign) {
        const Size drawn = part.worldBox().size;
        const Size expected = atDesign * windowFitScale();
        if (nearly(drawn.width, expected.width) && nearly(drawn.height, expected.height)) return true;
        ADD_FAILURE() << "not drawn at the window's scale: " << describeNode(part) << ", " << atDesign.width
                      << "x" << atDesign.height << " in the design's window";
        return false;
    });

    // What lies on a plate seen whole in the design's window lies on it in every window: a button or a
    // title in a chart's corner keeps to that corner, and not to the window's, beside the chart.
    const DrawnParts drawn = DrawnParts::ofScreen();
    for (const auto& [part, board] : drawn.heldAsIn(atDesignSize, kSizeSlack)) {
        if (holds(drawn.box(board), drawn.box(part), kSizeSlack * windowFitScale())) continue;
        ADD_FAILURE() << "off the plate that it lies on in the design's window: " << part << " "
                      << describeBox(drawn.box(part)) << ", beside " << board << " "
                      << describeBox(drawn.box(board));
    }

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

    std::vector<const engine::Node*> holders;
    std::vector<Overflow> overflows;
    for (const gui::Form* form : forms) {
        collectOverflows(*form, {{-1e6f, -1e6f}, {2e6f, 2e6f}}, 0, holders, overflows);
    }
    for (const Overflow& overflow : overflows) {
        ADD_FAILURE() << (overflow.touchesSide ? "a text comes up to the side of " : "a text runs past ")
                      << (overflow.holder ? describeNode(*overflow.holder) : std::string("the window"))
                      << ": " << describeNode(*overflow.text) << " shown " << describeBox(overflow.box);
    }

    // A paged list shows a mark for each of its pages, or none, and none for a single page.
    std::vector<PageMarks> pagedLists;
    collectPageMarks(*top, pagedLists);
    for (const auto& [view, marks] : pagedLists) {
        const int pages = view->getLastPage() + 1;
        EXPECT_TRUE(marks == 0 || (marks == pages && pages > 1))
            << describeNode(*view) << " shows " << marks << " page marks for " << pages << " pages";
    }

    std::vector<CutRow> cutRows;
    collectCutRows(*top, cutRows);
    std::erase_if(cutRows, [](const CutRow& cut) {
        return std::ranges::any_of(kRowsLeftInPart, [&](const RowLeftInPart& left) {
            return left.row == drive::className(*cut.row) &&
                   (left.opening.empty() || left.opening == GetParam().opening.name);
        });
    });
    for (const CutRow& cut : cutRows) {
        ADD_FAILURE() << "a list shows a row in part: " << describeNode(*cut.row) << " in "
                      << describeNode(*cut.list);
    }

    for (const gui::Form* form : forms) {
        for (const auto& [line, icon] : linesOnIcons(*form)) {
            ADD_FAILURE() << "a text lies on " << describeNode(*icon.node) << ": " << describeNode(*line.node)
                          << " shown " << describeBox(line.box);
        }
    }

    for (const gui::Form* form : forms) {
        for (const Shown& copy : repeatedLarger(*form))
            ADD_FAILURE() << "a picture shows again larger around itself: " << describeNode(*copy.node);
    }

    // A part of the form drawn as large as the design's window, less a margin, makes it a full-window form,
    // and its pictures must then cover the window.
    const auto isFullWindow = [&](const engine::Node* part) {
        const Size size = part->getContentSize();
        return showsPicture(*part) && size.width >= kDesignWidth - 2 * kFullWindowMargin &&
               size.height >= kDesignHeight - 2 * kFullWindowMargin;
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
