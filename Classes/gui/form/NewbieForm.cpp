#include "Classes/gui/form/NewbieForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/widget/Drawn.h"
#include "Classes/gui/widget/Finger.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"
#include "tarsex/tarsex_gui/controls/Pressable.h"

namespace {

constexpr Placement kCloseButton = at(500, 100).z(3).hidden();
constexpr int kPointerZ = 10;
constexpr float kSwingSeconds = 0.5f;
// In window widths: how far a bubble's arrow swings into what it names, as a hand taps into its target, and
// never deeper than half of it. Its tip, which a player taps, stays on the target all along the swing.
constexpr float kBubbleSwing = 0.01f;
// The share of a bubble's width that its words may take, clear of its rounded ends and its arrow, and of
// its body's height, clear of its outline.
constexpr float kBubbleTextRoom = 0.8f;
constexpr float kBubbleTextHeight = 0.85f;
// The sizes that a bubble may take, of its usual size, the largest first: the smallest still reads well.
constexpr float kBubbleSizes[] = {1, 0.9f, 0.8f, 0.7f, 0.6f};

// The overlays in a scene, which the tips keep clear of without a look through every screen.
std::vector<const NewbieForm*>& liveOverlays() {
    // Never destroyed: an overlay held by a static may leave after the list would have gone.
    static auto* overlays = new std::vector<const NewbieForm*>;
    return *overlays;
}

// How the picture, a hand that points to the right, stands at one side of its target, anchored at its
// fingertip.
struct HandPose {
    Vec2 side;  // in fractions of the target
    float rotation;
    bool mirrored;
    Vec2 away;
};

// By POINT_DIRECTION.
constexpr HandPose kHandPoses[] = {
    {kLeft, 0, false, {-1, 0}},
    {kRight, 0, true, {1, 0}},
    {kBottom, -90, false, {0, -1}},
    {kTop, 90, false, {0, 1}},
};

Placement atSide(Rect target, Vec2 side) {
    return at(target.origin + target.size.at(side.x, side.y));
}

constexpr char kHandPicture[] = "quest_hand.png";
// Controls that only touch the hand's edge leave it clear; a hand's place is cut to whole points.
constexpr float kTouching = 2;
// Where every side has a neighbour close by, as in a grid of cells, the fingertip may rest inside the target,
// as far as its middle along the hand, and taps on from there.
constexpr float kMostInset = 0.5f;
constexpr float kInsetStep = 2;
// Where along a side of its target a fingertip rests, the middle first.
constexpr float kHandAlong[] = {0.5f, 0.65f, 0.35f, 0.8f, 0.2f};
// What a hand keeps clear, the first that it can: the texts with its whole tap, then with a shorter one that
// still shows a tap, the shortest for a button whose caption runs almost to its rim, then only the controls
// with its whole tap, and last the controls where it rests. At each depth of tap it first looks for a way
// clear of the words drawn in the pictures round its target as well, as a board's title; where none is, it
// may lie on them, as on the rest of the picture, rather than tap less deep or on a control.
struct HandClearance {
    bool ofTexts;
    float tap;  // of the usual tap
    bool alongTap = true;
    bool ofDrawnWords = false;
};
constexpr float kShallowestTap = 0.125f;
constexpr HandClearance kHandClearances[] = {{true, 1, true, true},
                                             {true, 1},
                                             {true, 0.5f, true, true},
                                             {true, 0.5f},
                                             {true, 0.25f, true, true},
                                             {true, 0.25f},
                                             {true, kShallowestTap, true, true},
                                             {true, kShallowestTap},
                                             {false, 1},
                                             {false, 1, false}};

// The target as a hand at `side` sees it when its fingertip rests `inset` inside.
Rect insetFrom(Rect target, POINT_DIRECTION side, float inset) {
    switch (side) {
        case POINT_LEFT:
            return {target.origin + Vec2{inset, 0}, {target.size.width - inset, target.size.height}};
        case POINT_RIGHT: return {target.origin, {target.size.width - inset, target.size.height}};
        case POINT_BOTTOM:
            return {target.origin + Vec2{0, inset}, {target.size.width, target.size.height - inset}};
        case POINT_TOP: return {target.origin, {target.size.width, target.size.height - inset}};
    }
    return target;
}

// Where a part of the hand's picture (in fractions of it) stands at rest at a side of the target.
Rect handPartAt(Rect target, POINT_DIRECTION side, Size hand, const Rect& part) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const Vec2 up = Vec2{pose.away.y, -pose.away.x} * (pose.mirrored ? -1.0f : 1.0f);
    Vec2 low = tip;
    Vec2 high = tip;
    bool first = true;
    for (const float x : {part.minX(), part.maxX()}) {
        for (const float y : {part.minY(), part.maxY()}) {
            const Vec2 at = tip + pose.away * ((gui::kFingertip.x - x) * hand.width) +
                            up * ((y - gui::kFingertip.y) * hand.height);
            low = first ? at : Vec2{std::min(low.x, at.x), std::min(low.y, at.y)};
            high = first ? at : Vec2{std::max(high.x, at.x), std::max(high.y, at.y)};
            first = false;
        }
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

// What the hand's picture draws at rest at a side of the target, to the last point of its cuff.
Rect handDrawnAt(Rect target, POINT_DIRECTION side, Size hand) {
    return handPartAt(target, side, hand, gui::kHandDrawn);
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// What a pointer must leave clear on the form that holds its target: the other controls, which the player
// might take for the target, and what is there to be read or seen, the texts, which the pointer may well be
// explaining, and the portraits of the crew and the candidates.
struct Obstacles {
    std::vector<Rect> controls;
    std::vector<Rect> texts;
    // The words drawn in the pictures that take no tap, as a board's title or a plate, and in a control that
    // stands over the target's own place.
    std::vector<Rect> drawnWords;
    // Those drawn in the controls' pictures, their captions: a pointer that keeps clear of the controls keeps
    // clear of them too, but a hand that runs along a way of its own over the controls must look for them.
    std::vector<Rect> captions;
    // The controls that show something: all but the empty cells of a bag or a hold, pictures that take a
    // tap with nothing on them.
    std::vector<Rect> filled;
};

// A cell with nothing in it: a picture that takes a tap, no button, on which nothing shows.
bool isEmptyCell(const gui::Widget& widget) {
    if (dynamic_cast<const gui::Pressable*>(&widget)) return false;
    return std::ranges::none_of(widget.getChildren(), [](const auto& child) { return child->isVisible(); });
}

// The heads and busts of adventurers and players (content/world/adventurers.art).
bool isPortrait(const gui::Widget& widget) {
    return widget.pictureName().starts_with("npc");
}

// What of each visible control and text under `widget` shows, inside `clip`: a view that scrolls clips its
// contents.
void collectObstacles(const gui::Widget& widget, Rect clip, Obstacles& found, const gui::Widget& target) {
    if (!widget.isVisible() || &widget == &target) return;
    const Rect box = widget.worldBox().intersection(clip);
    // A backdrop that takes drags, as the harbour's, lies under everything on it.
    const Size window = winSize();
    const bool isBackdrop = box.size.width * box.size.height > window.width * window.height / 8;
    const bool shows = box.size.width > 0 && box.size.height > 0 && !isWithin(&target, &widget);
    // A control that stands larger over most of the target, as the light that a lesson plays on a button of
    // the bar, takes the target's own place: a hand cannot keep clear of it, and need not.
    const Rect own = target.worldBox();
    const auto area = [](const Rect& rect) { return rect.size.width * rect.size.height; };
    const bool holdsTargetsPlace =
        area(own) > 0 && area(box) > area(own) && area(box.intersection(own)) * 2 >= area(own);
    // A button drawn grey still shows, and still answers with the reason why it does nothing.
    if (widget.clickTarget && widget.touchable && !isBackdrop && !holdsTargetsPlace && shows) {
        found.controls.push_back(box);
        if (!isEmptyCell(widget)) found.filled.push_back(box);
    }
    const auto* text = dynamic_cast<const gui::MagicText*>(&widget);
    if (shows && ((text && !text->getText().empty()) || isPortrait(widget))) found.texts.push_back(box);
    if (const std::optional<Rect> drawn = shows ? gui::wordsDrawnBy(widget) : std::nullopt) {
        const Rect words = drawn->intersection(clip);
        if (words.size.width > 0 && words.size.height > 0)
            (widget.clickTarget && !holdsTargetsPlace ? found.captions : found.drawnWords).push_back(words);
    }
    if (widget.moveReceiver) clip = box;
    for (const engine::Ptr<gui::Widget>& child : widget.childWidgets())
        collectObstacles(*child, clip, found, target);
}

// The words of the target itself, its caption and its price, which tell the player what the tap does, be
// they texts or drawn in its pictures, as a button's caption: also those that do not show yet, as a
// building's name that fades in with the light that the lesson plays on it.
void collectOwnWords(const gui::Widget& widget, std::vector<Rect>& words) {
    const auto* text = dynamic_cast<const gui::MagicText*>(&widget);
    if (text && !text->getText().empty()) words.push_back(widget.worldBox());
    if (const std::optional<Rect> drawn = gui::wordsDrawnBy(widget)) words.push_back(*drawn);
    for (const engine::Ptr<gui::Widget>& child : widget.childWidgets()) collectOwnWords(*child, words);
}

// Whole, its outline too: a bubble whose stroke the window's edge cuts looks unfinished.
bool isInWindow(const Rect& box) {
    constexpr float kRounding = 0.5f;
    const Size window = winSize();
    return box.minX() >= -kRounding && box.minY() >= -kRounding && box.maxX() <= window.width + kRounding &&
           box.maxY() <= window.height + kRounding;
}

bool isClearOf(const Rect& body, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles, [&body](const Rect& obstacle) {
        const Rect both = body.intersection(obstacle);
        return std::min(both.size.width, both.size.height) > kTouching;
    });
}

// The bubble's pictures: one with its arrow at the right, which stands at a target's left or, mirrored, at
// its right, and one with its arrow on top, which stands below a target or, turned over, above it
// (content/shared/interface.art). Fractions of the picture: where the arrow's tip is, the middle of the
// body that holds the text, and what the outlines of the body and of the arrow cover, their strokes too but
// not the room for the shadow below them.
struct BubblePose {
    const char* picture;
    Vec2 side;  // in fractions of the target
    Vec2 tip;
    Vec2 body;
    Rect outline;
    Rect arrow;
    bool mirrored;
    bool turnedOver;
    Vec2 away;
};

// In quest_yindao.png, of 280x88 points, the arrow's tip stands at (277, 48) from its bottom left and the
// body's middle at (130, 48); the body's outline runs from x 3 to 257 and y 11 to 85, the arrow's from x 257
// to 277 and y 34 to 62. In quest_yindao_shang.png, of 260x108, the tip stands at (218, 105) and the middle
// at (130, 48); the body runs from y 11 to 85 and the arrow from x 200 to 236 and y 85 to 105. Strokes add
// 1.5 points round each.
constexpr Size kSideBubble{280, 88};
constexpr Size kUpBubble{260, 108};
constexpr float kStroke = 1.5f;
constexpr Vec2 kSideTip{277 / kSideBubble.width, 48 / kSideBubble.height};
constexpr Vec2 kSideBody{130 / kSideBubble.width, 48 / kSideBubble.height};
constexpr Vec2 kUpTip{218 / kUpBubble.width, 105 / kUpBubble.height};
constexpr Vec2 kUpBody{0.5f, 48 / kUpBubble.height};

constexpr Rect inPicture(Size picture, float left, float bottom, float right, float top) {
    return {{(left - kStroke) / picture.width, (bottom - kStroke) / picture.height},
            {(right - left + 2 * kStroke) / picture.width, (top - bottom + 2 * kStroke) / picture.height}};
}
constexpr Rect kSideOutline = inPicture(kSideBubble, 3, 11, 257, 85);
constexpr Rect kSideArrow = inPicture(kSideBubble, 257, 34, 277, 62);
constexpr Rect kUpOutline = inPicture(kUpBubble, 3, 11, 257, 85);
constexpr Rect kUpArrow = inPicture(kUpBubble, 200, 85, 236, 105);

constexpr Vec2 mirroredX(Vec2 at) {
    return {1 - at.x, at.y};
}
constexpr Vec2 mirroredY(Vec2 at) {
    return {at.x, 1 - at.y};
}
constexpr Rect mirroredX(Rect part) {
    return {{1 - part.origin.x - part.size.width, part.origin.y}, part.size};
}
constexpr Rect mirroredY(Rect part) {
    return {{part.origin.x, 1 - part.origin.y - part.size.height}, part.size};
}

// By POINT_DIRECTION.
constexpr BubblePose kBubblePoses[] = {
    {"quest_yindao.png", kLeft, kSideTip, kSideBody, kSideOutline, kSideArrow, false, false, {-1, 0}},
    {"quest_yindao.png",
     kRight,
     mirroredX(kSideTip),
     mirroredX(kSideBody),
     mirroredX(kSideOutline),
     mirroredX(kSideArrow),
     true,
     false,
     {1, 0}},
    {"quest_yindao_shang.png", kBottom, kUpTip, kUpBody, kUpOutline, kUpArrow, false, false, {0, -1}},
    {"quest_yindao_shang.png",
     kTop,
     mirroredY(kUpTip),
     mirroredY(kUpBody),
     mirroredY(kUpOutline),
     mirroredY(kUpArrow),
     false,
     true,
     {0, 1}},
};

// From the arrow's tip at the edge of what `target` draws, into it.
Vec2 bubbleSwing(POINT_DIRECTION side, Rect target) {
    const Vec2 inwards = -kBubblePoses[side].away;
    const float depth = std::abs(inwards.x) * target.size.width + std::abs(inwards.y) * target.size.height;
    return inwards * std::min(kBubbleSwing * winSize().width, depth * 0.5f);
}

Size bubbleSize(POINT_DIRECTION side, float scale) {
    const engine::SpriteFrame* picture = utils::getSpriteFrame(kBubblePoses[side].picture);
    return picture ? picture->getOriginalSize() * scale : Size{};
}

// All that the body and the arrow of a bubble at this side of the target cover along its swing: an arrow
// beside a corner's control leaves the body below the control clear of it.
struct BubbleSweep {
    Rect body;
    Rect arrow;
};
BubbleSweep bubbleSweep(Rect target, POINT_DIRECTION side, Size bubble) {
    const BubblePose& pose = kBubblePoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const Vec2 corner = tip - Vec2{pose.tip.x * bubble.width, pose.tip.y * bubble.height};
    const Vec2 swing = bubbleSwing(side, target);
    const auto swept = [&](const Rect& part) {
        const Rect rest{corner + bubble.at(part.minX(), part.minY()),
                        {part.size.width * bubble.width, part.size.height * bubble.height}};
        const Vec2 low = rest.origin + Vec2{std::min(swing.x, 0.0f), std::min(swing.y, 0.0f)};
        return Rect{low, {rest.size.width + std::abs(swing.x), rest.size.height + std::abs(swing.y)}};
    };
    return {swept(pose.outline), swept(pose.arrow)};
}

const gui::Form* formOf(const gui::Widget& widget) {
    for (const engine::Node* node = &widget; node; node = node->getParent()) {
        if (const auto* form = dynamic_cast<const gui::Form*>(node)) return form;
    }
    return nullptr;
}

}  // namespace

NewbieForm::NewbieForm(gui::Root* root, float fingerScale) : Form(root), m_fingerScale(fingerScale) {}

NewbieForm::~NewbieForm() {
    // A screen that drops its forms wholesale skips onDelete(), and the form below still needs its widgets.
    NewbieForm::onDelete();
    std::erase(liveOverlays(), this);
}

void NewbieForm::onEnter() {
    Form::onEnter();
    if (std::ranges::find(liveOverlays(), this) == liveOverlays().end()) liveOverlays().push_back(this);
}

void NewbieForm::onExit() {
    std::erase(liveOverlays(), this);
    Form::onExit();
}

const std::vector<const NewbieForm*>& NewbieForm::live() {
    return liveOverlays();
}

bool NewbieForm::init() {
    if (!Form::init()) return false;
    addButton(this, "all_guanbianniu.png", kCloseButton, this, &NewbieForm::onExitBtnClicked);
    return true;
}

void NewbieForm::onDelete() {
    for (DragNode& lifted : m_dragNodes) lifted.onDragToOrgin();
}

void NewbieForm::addDragNode(gui::Widget* widget, int zOrder) {
    m_dragNodes.emplace_back(widget).onDragToNode(this, zOrder);
}

std::vector<std::pair<const gui::Widget*, const engine::Node*>> NewbieForm::lifted() const {
    std::vector<std::pair<const gui::Widget*, const engine::Node*>> widgets;
    for (const DragNode& each : m_dragNodes) {
        if (const engine::Node* from = each.liftedFrom()) widgets.emplace_back(each.widget(), from);
    }
    return widgets;
}

gui::Widget* NewbieForm::addFinger(Rect target, POINT_DIRECTION direction, int tag, float tap) {
    if (static_cast<std::size_t>(direction) >= std::size(kHandPoses)) {
        Log::assertError("the point direction is not the POINT_DIRECTION");
        return nullptr;
    }
    Widget* hand = addPointer(kHandPicture, {}, tag);
    swingPointer(*hand, poseHand(*hand, target, direction, tap));
    return hand;
}

Vec2 NewbieForm::poseHand(gui::Widget& hand, Rect target, POINT_DIRECTION side, float tap) {
    const HandPose& pose = kHandPoses[side];
    const engine::Node* parent = hand.getParent();
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const auto inParent = [parent](Vec2 point) { return parent ? parent->convertToNodeSpace(point) : point; };
    hand.setFlipX(pose.mirrored);
    place(&hand, at(inParent(tip)).anchor(gui::fingertipAnchor(pose.mirrored)).rotated(pose.rotation));
    return inParent(tip + gui::tapInto(target, -pose.away) * tap) - inParent(tip);
}

NewbieForm::Approach NewbieForm::approach(const gui::Widget& target, POINT_DIRECTION preferred,
                                          float fingerScale) {
    // The overlay stands where the form does, and scales the hand by `fingerScale` on top.
    const gui::Form* form = formOf(target);
    const float formScale = form && form->getScaleY() != 0 ? form->scaleYToScene() / form->getScaleY() : 1;
    return approach(target, preferred, handSize(fingerScale * formScale));
}

Size NewbieForm::handSize(float scaleInWindow) {
    const engine::SpriteFrame* picture = utils::getSpriteFrame(kHandPicture);
    return picture ? picture->getOriginalSize() * scaleInWindow : Size{};
}

// How far in from the middle of a side of its box the target shows itself: the fingertip or the bubble's
// arrow rests there, on the battlements of a gate whose flags stand higher or on the rim of a round button,
// and not on the empty margin of its picture, where a tap at the tip would miss it.
float drawnInset(const gui::Widget& target, Rect box, POINT_DIRECTION side) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 inwards = -pose.away;
    const float depth = std::abs(inwards.x) * box.size.width + std::abs(inwards.y) * box.size.height;
    return gui::restingDepth(target, box.origin + box.size.at(pose.side.x, pose.side.y), inwards,
                             depth * kMostInset);
}

NewbieForm::Approach NewbieForm::approach(const gui::Widget& target, POINT_DIRECTION preferred, Size hand) {
    const Rect box = target.boundingBoxToScene();
    const bool known = static_cast<std::size_t>(preferred) < std::size(kHandPoses);
    const Approach plain{known ? insetFrom(box, preferred, drawnInset(target, box, preferred)) : box,
                         preferred};
    const gui::Form* form = formOf(target);
    if (!form || hand.width <= 0 || static_cast<std::size_t>(preferred) >= std::size(kHandPoses))
        return plain;
    const Rect window{{}, winSize()};
    Obstacles obstacles;
    collectObstacles(*form, window, obstacles, target);
    std::vector<Rect> ownWords;
    collectOwnWords(target, ownWords);
    const bool targetInPlace =
        box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= window.maxX() && box.maxY() <= window.maxY();
    // The way, where the hand can stand there whole in the window and clear of the form's controls.
    const auto freeWay = [&](Approach way, const HandClearance& clearance) -> std::optional<Approach> {
        const bool across = kHandPoses[way.side].away.x != 0;
        // Where the window's edge cuts the hand across its length, the fingertip moves along the target's
        // side until it is whole, as long as it stays on that side. A target that still slides in across the
        // window has not found its place yet, and its hand is placed across as it is.
        if (targetInPlace) {
            const Rect drawn = handDrawnAt(way.edge, way.side, hand);
            const float low = across ? drawn.minY() : drawn.minX();
            const float high = across ? drawn.maxY() : drawn.maxX();
            const float end = across ? window.maxY() : window.maxX();
            // A point clear of the edge, as the hand's place is cut to whole points.
            const float shift = low < 1 ? 1 - low : high > end - 1 ? end - 1 - high : 0;
            const float room = (across ? box.size.height : box.size.width) / 2 - kTouching;
            if (std::abs(shift) > room) return std::nullopt;
            way.edge.origin += across ? Vec2{0, shift} : Vec2{shift, 0};
        }
        const Rect drawn = handDrawnAt(way.edge, way.side, hand);
        const bool inWindow = across ? drawn.minX() >= 0 && drawn.maxX() <= window.maxX()
                                     : drawn.minY() >= 0 && drawn.maxY() <= window.maxY();
        // What the hand draws, its fist and the finger that stretches from it to the tip, all along its
        // tap: from where it rests to where it has pressed into the target, as poseHand() moves it.
        const Vec2 tap =
            clearance.alongTap ? gui::tapInto(way.edge, -kHandPoses[way.side].away) * way.tap : Vec2{};
        const Rect pressed{way.edge.origin + tap, way.edge.size};
        for (const Rect& part : {gui::kHandFist, gui::kHandFinger}) {
            const Rect body = gui::hullOf(handPartAt(way.edge, way.side, hand, part),
                                          handPartAt(pressed, way.side, hand, part));
            if (!inWindow || !isClearOf(body, obstacles.controls) ||
                (clearance.ofTexts && (!isClearOf(body, obstacles.texts) || !isClearOf(body, ownWords))) ||
                (clearance.ofDrawnWords && !isClearOf(body, obstacles.drawnWords)))
                return std::nullopt;
        }
        return way;
    };
    // The least way in from each side, the preferred side first, at which the hand is clear: of the texts
    // too where it can be, the target's own among them, since they say what the target is for.
    // Where only that leaves them clear, the fingertip moves along the side from its middle: the target's
    // name may stand across its foot, as a building's plate.
    const auto along = [&box](POINT_DIRECTION side, float share) {
        const bool across = kHandPoses[side].away.x != 0;
        return across ? Rect{box.origin + Vec2{0, box.size.height * (share - 0.5f)}, box.size}
                      : Rect{box.origin + Vec2{box.size.width * (share - 0.5f), 0}, box.size};
    };
    // A shorter tap only where no side leaves the words clear along the whole of it.
    for (const HandClearance& clearance : kHandClearances) {
        for (const float share : kHandAlong) {
            if (!clearance.ofTexts && share != kHandAlong[0]) break;
            std::optional<Approach> best;
            float bestInset = 0;
            for (const POINT_DIRECTION side : {preferred, POINT_LEFT, POINT_RIGHT, POINT_TOP, POINT_BOTTOM}) {
                const Rect shifted = along(side, share);
                const Vec2 inwards = -kHandPoses[side].away;
                const float depth =
                    std::abs(inwards.x) * box.size.width + std::abs(inwards.y) * box.size.height;
                const float drawn = drawnInset(target, shifted, side);
                for (float inset = drawn; inset <= depth * kMostInset && (!best || inset - drawn < bestInset);
                     inset += kInsetStep) {
                    const std::optional<Approach> way =
                        freeWay({insetFrom(shifted, side, inset), side, 1, clearance.tap}, clearance);
                    if (!way) continue;
                    best = way;
                    bestInset = inset - drawn;
                    break;
                }
            }
            if (best) return *best;
        }
    }
    // Where no side is clear even of the controls, the hand taps as shallow as it can, to cover the least of
    // what it stands on, its target's words among them.
    Approach shallow = plain;
    shallow.tap = kShallowestTap;
    return shallow;
}

NewbieForm::Approach NewbieForm::bubbleApproach(const gui::Widget& target, float fingerScale) {
    const Rect box = target.boundingBoxToScene();
    const Approach plain{insetFrom(box, POINT_LEFT, drawnInset(target, box, POINT_LEFT)), POINT_LEFT};
    const gui::Form* form = formOf(target);
    if (!form) return plain;
    const float formScale = form->getScaleY() != 0 ? form->scaleYToScene() / form->getScaleY() : 1;
    const Rect window{{}, winSize()};
    Obstacles obstacles;
    collectObstacles(*form, window, obstacles, target);
    // The target's own words, its caption too, which the arrow touches at its rim: read as the other texts
    // are where a place leaves them clear, and else left to the arrow before any other text is.
    std::vector<Rect> ownWords;
    collectOwnWords(target, ownWords);
    // Where along the side the arrow touches it, from its middle outwards.
    constexpr float kAlong[] = {0.5f, 0.6f, 0.4f, 0.7f, 0.3f, 0.8f, 0.2f, 0.9f, 0.1f};
    // A control beside the target, whose middle is in its row, as the tabs and counters beside a board's
    // close button, is the one that a bubble in its way would be taken to name; a row below lies under it at
    // worst.
    std::vector<Rect> beside;
    for (const Rect& control : obstacles.controls) {
        const float middle = control.centre().y;
        if (middle >= box.minY() && middle <= box.maxY()) beside.push_back(control);
    }
    // In the window whole, since its words must be read, and clear of the texts and portraits, which the
    // player reads or looks at, the target's own among them, and of the other controls; of those that show
    // something, as a bag's items, where only empty cells are left; of the controls beside its target at
    // least. A bubble a little smaller, as one beside a close button in a crowded corner, is better than one
    // that hides what it stands on: among the places that are as clear as these, it takes one clear of the
    // words drawn in the pictures round it too, as the level on a gift's tag, where a size leaves one. Where
    // none is clear, it stands clear of the controls as it can, at its size.
    enum Clear { kOfAll, kOfWhatShows, kOfWhatIsSeen, kOfControls, kOfThoseBeside, kOfNothing };
    bool ofOwnWords = true;
    bool ofDrawnWords = false;
    const auto ofTexts = [&](const Rect& sweep) {
        return isClearOf(sweep, obstacles.texts) && (!ofOwnWords || isClearOf(sweep, ownWords)) &&
               (!ofDrawnWords || isClearOf(sweep, obstacles.drawnWords));
    };
    const auto isClear = [&](const Rect& sweep, Clear clear) {
        switch (clear) {
            case kOfAll: return isClearOf(sweep, obstacles.controls) && ofTexts(sweep);
            case kOfWhatShows: return isClearOf(sweep, obstacles.filled) && ofTexts(sweep);
            case kOfWhatIsSeen: return isClearOf(sweep, beside) && ofTexts(sweep);
            case kOfControls: return isClearOf(sweep, obstacles.controls);
            case kOfThoseBeside: return isClearOf(sweep, beside);
            case kOfNothing: return true;
        }
        return true;
    };
    const auto find = [&](Clear clear, float size) -> std::optional<Approach> {
        for (const POINT_DIRECTION side : {POINT_LEFT, POINT_BOTTOM, POINT_RIGHT, POINT_TOP}) {
            const Size bubble = bubbleSize(side, fingerScale * formScale * size);
            const bool across = kBubblePoses[side].away.x != 0;
            for (const float along : kAlong) {
                // The side's middle of this edge is the point at `along` of the target's side, moved in to
                // where the target shows itself there, past the empty margin of its picture.
                const Rect shifted =
                    across ? Rect{box.origin + Vec2{0, box.size.height * (along - 0.5f)}, box.size}
                           : Rect{box.origin + Vec2{box.size.width * (along - 0.5f), 0}, box.size};
                const Rect edge = insetFrom(shifted, side, drawnInset(target, shifted, side));
                const BubbleSweep sweep = bubbleSweep(edge, side, bubble);
                if (isInWindow(sweep.body) && isInWindow(sweep.arrow) && isClear(sweep.body, clear) &&
                    isClear(sweep.arrow, clear))
                    return Approach{edge, side, size};
            }
        }
        return std::nullopt;
    };
    for (const bool own : {true, false}) {
        ofOwnWords = own;
        for (const Clear clear : {kOfAll, kOfWhatShows, kOfWhatIsSeen}) {
            for (const bool drawn : {true, false}) {
                ofDrawnWords = drawn;
                for (const float size : kBubbleSizes) {
                    if (const std::optional<Approach> way = find(clear, size)) return *way;
                }
            }
        }
    }
    for (const Clear clear : {kOfControls, kOfThoseBeside, kOfNothing}) {
        if (const std::optional<Approach> way = find(clear, 1)) return *way;
    }
    return plain;
}

POINT_DIRECTION NewbieForm::sweepSide(const std::vector<Vec2>& tips, POINT_DIRECTION preferred) const {
    const gui::Form* form = nullptr;
    for (const engine::Node* node = getParent(); node && !form; node = node->getParent())
        form = dynamic_cast<const gui::Form*>(node);
    const Size hand = handSize(m_fingerScale * scaleYToScene());
    if (!form || tips.empty() || hand.width <= 0 ||
        static_cast<std::size_t>(preferred) >= std::size(kHandPoses))
        return preferred;
    const Rect window{{}, winSize()};
    Obstacles obstacles;
    collectObstacles(*form, window, obstacles, *this);
    // Whole in the window where its fingertip stands, and clear of what is to be read there.
    const auto isClearAt = [&](Vec2 tip, POINT_DIRECTION side) {
        const Rect drawn = handDrawnAt({tip, {}}, side, hand);
        if (drawn.minX() < 0 || drawn.minY() < 0 || drawn.maxX() > window.maxX() ||
            drawn.maxY() > window.maxY())
            return false;
        return std::ranges::all_of(
            std::initializer_list<Rect>{gui::kHandFist, gui::kHandFinger}, [&](const Rect& part) {
                const Rect body = handPartAt({tip, {}}, side, hand, part);
                return isClearOf(body, obstacles.texts) && isClearOf(body, obstacles.drawnWords) &&
                       isClearOf(body, obstacles.captions);
            });
    };
    POINT_DIRECTION best = preferred;
    std::pair<bool, long> bestScore{false, -1};
    for (const POINT_DIRECTION side : {preferred, POINT_TOP, POINT_BOTTOM, POINT_LEFT, POINT_RIGHT}) {
        const std::pair<bool, long> score{
            isClearAt(tips.front(), side),
            std::ranges::count_if(tips, [&](Vec2 tip) { return isClearAt(tip, side); })};
        if (score > bestScore) {
            best = side;
            bestScore = score;
        }
    }
    return best;
}

gui::Widget* NewbieForm::addFinger(Rect target, const std::string& text, POINT_DIRECTION side, int tag,
                                   float size) {
    if (static_cast<std::size_t>(side) >= std::size(kBubblePoses)) {
        Log::assertError("the bubble's side is not the POINT_DIRECTION");
        return nullptr;
    }
    const BubblePose& pose = kBubblePoses[side];
    Widget* bubble = addPointer(pose.picture, {}, tag);
    bubble->setFlipX(pose.mirrored);
    bubble->setFlipY(pose.turnedOver);
    bubble->scale(bubble->scale() * size);
    // The words are as large in every bubble as the boards' texts in this window, however large the bubble's
    // target is drawn or the bubble stands: only words too long or of too many lines for a small bubble's
    // body shrink into it.
    FontText* words = addText(bubble, text, "white_1", at(bubble, pose.body.x, pose.body.y));
    const float inBubble = windowFitScale() / bubble->scaleYToScene();
    const Size bubbleSize = bubble->getContentSize();
    const float width = kBubbleTextRoom * bubbleSize.width;
    const float height = kBubbleTextHeight * pose.outline.size.height * bubbleSize.height;
    const Size drawn = words->getContentSize();
    words->setScale(std::min({inBubble, width / drawn.width, height / drawn.height}));
    place(bubble, atSide(target, pose.side).anchor(pose.tip));
    swingPointer(*bubble, bubbleSwing(side, target));
    return bubble;
}

Vec2 NewbieForm::poseBubble(gui::Widget& bubble, const gui::Widget& target, POINT_DIRECTION side) {
    const BubblePose& pose = kBubblePoses[side];
    // Measured without the bubble, which may stand in the target and draw on it.
    const bool shown = bubble.isVisible();
    bubble.setVisible(false);
    const Rect box = target.boundingBoxToScene();
    const Rect edge = insetFrom(box, side, drawnInset(target, box, side));
    bubble.setVisible(shown);
    const Vec2 tip = edge.origin + edge.size.at(pose.side.x, pose.side.y);
    const engine::Node* parent = bubble.getParent();
    const auto inParent = [parent](Vec2 point) { return parent ? parent->convertToNodeSpace(point) : point; };
    bubble.setFlipX(pose.mirrored);
    bubble.setFlipY(pose.turnedOver);
    place(&bubble, at(inParent(tip)).anchor(pose.tip).exact());
    return inParent(tip + bubbleSwing(side, edge)) - inParent(tip);
}

void NewbieForm::keepBeside(gui::Widget* pointer, const gui::Widget* target) {
    if (!pointer || !target) return;
    m_followers.push_back({pointer, target, target->boundingBoxToScene().origin});
    schedule(&NewbieForm::followTargets);
}

// A pointer moves by as much as its target has moved since the last frame. Its swing runs on, since it moves
// by steps from wherever the pointer is.
void NewbieForm::followTargets(float) {
    for (Follower& follower : m_followers) {
        if (!follower.pointer || !follower.target) continue;
        const Vec2 now = follower.target->boundingBoxToScene().origin;
        const Vec2 moved = now - follower.targetAt;
        follower.pointer->setPosition(follower.pointer->getPosition() + moved);
        follower.targetAt = now;
        for (Pointer& each : m_pointers) {
            if (each.widget.get() != follower.pointer.get()) continue;
            each.rest = each.rest + moved;
            for (Vec2& stop : each.stops) stop = stop + moved;
        }
    }
}

gui::Widget* NewbieForm::addPointer(const char* picture, Vec2 swing, int tag) {
    Widget* pointer = addImage(this, picture, unplaced().z(kPointerZ));
    pointer->setTag(tag);
    pointer->scale(m_fingerScale);
    m_pointers.push_back({pointer, {}});
    swingPointer(*pointer, swing);
    schedule(&NewbieForm::waitWhileCovered);
    waitWhileCovered(0);
    return pointer;
}

void NewbieForm::swingPointer(gui::Widget& pointer, Vec2 swing) {
    pointer.stopAllActions();
    pointer.runAction(act::repeatForever(act::thereAndBack(act::moveBy(kSwingSeconds, swing))));
    for (Pointer& each : m_pointers) {
        if (each.widget.get() != &pointer) continue;
        each.swing = swing;
        each.rest = pointer.getPosition();
        each.stops.clear();
    }
}

void NewbieForm::sweepsThrough(const gui::Widget* hand, std::vector<Vec2> stops) {
    for (Pointer& each : m_pointers) {
        if (each.widget.get() != hand) continue;
        if (stops.empty()) {
            each.swing = {};
            each.rest = hand->getPosition();
        }
        each.stops = stops;
    }
}

// From where the swing starts to where it turns back, or through every place of a sweep: the same box
// wherever along its way the pointer stands now, so that the tips beside it keep still.
std::vector<Rect> NewbieForm::pointersSwept() const {
    std::vector<Rect> swept;
    for (const Pointer& pointer : m_pointers) {
        if (!pointer.widget || !pointer.widget->isVisible() || !isVisible()) continue;
        swept.push_back(
            pointer.stops.empty()
                ? gui::sweptThrough(*pointer.widget, std::array{pointer.rest, pointer.rest + pointer.swing})
                : gui::sweptThrough(*pointer.widget, pointer.stops));
    }
    return swept;
}

// A box, a story or an announcement that comes up over the overlay, such as the level that a reward reached,
// has the touches: what the pointers show cannot be tapped until it has gone, so they wait for it. An overlay
// inside a form waits for what covers that form.
void NewbieForm::waitWhileCovered(float) {
    const gui::Form* holder = this;
    for (const engine::Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* form = dynamic_cast<const gui::Form*>(node)) {
            holder = form;
            break;
        }
    }
    if (!tutorial::isUncovered(*holder)) {
        for (const Pointer& pointer : m_pointers) {
            if (!pointer.widget || !pointer.widget->isVisible()) continue;
            pointer.widget->setVisible(false);
            m_waiting.push_back(pointer.widget);
        }
        return;
    }
    for (const engine::Watch<gui::Widget>& pointer : std::exchange(m_waiting, {})) {
        if (pointer) pointer->setVisible(true);
    }
}

void NewbieForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
