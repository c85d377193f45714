#include "Classes/gui/form/NewbieForm.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/widget/Drawn.h"
#include "Classes/gui/widget/Finger.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"

namespace {

constexpr Placement kCloseButton = at(500, 100).z(3).hidden();
constexpr int kPointerZ = 10;
constexpr float kSwingSeconds = 0.5f;
// In window widths. It is short, for a bubble that swings far out would reach the controls beside its target.
constexpr float kBubbleSwing = 0.01f;
// The share of a bubble's width that its words may take, clear of its rounded ends and its arrow.
constexpr float kBubbleTextRoom = 0.8f;
// The sizes that a bubble may take, of its usual size, the largest first: the smallest still reads well.
constexpr float kBubbleSizes[] = {1, 0.9f, 0.8f, 0.7f, 0.6f};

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

// From the fingertip to the middle of the hand's picture, as it stands: the way back from the tip along the
// hand, and the fingertip's rise over the picture's middle across it.
Vec2 tipToMiddle(const HandPose& pose, Size hand) {
    const Vec2 back = pose.away * ((gui::kFingertip.x - 0.5f) * hand.width);
    // The picture's top turns with it, a quarter anticlockwise from where it points; mirrored, it is the
    // other side of that way.
    const Vec2 up{pose.away.y, -pose.away.x};
    const float mirrored = pose.mirrored ? -1 : 1;
    return back + up * (mirrored * (0.5f - gui::kFingertip.y) * hand.height);
}

Placement atSide(Rect target, Vec2 side) {
    return at(target.origin + target.size.at(side.x, side.y));
}

constexpr char kHandPicture[] = "quest_hand.png";
// The share of the hand's picture, at each side, that the sticker leaves empty round the hand.
constexpr float kHandMargin = 0.15f;
// Controls that only touch the hand's edge leave it clear; a hand's place is cut to whole points.
constexpr float kTouching = 2;
// Where every side has a neighbour close by, as in a grid of cells, the fingertip may rest inside the target,
// as far as its middle along the hand, and taps on from there.
constexpr float kMostInset = 0.5f;
constexpr float kInsetStep = 2;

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

// What the hand's picture draws at rest at a side of the target, to the last point of its cuff.
Rect handDrawnAt(Rect target, POINT_DIRECTION side, Size hand) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const Vec2 up = Vec2{pose.away.y, -pose.away.x} * (pose.mirrored ? -1.0f : 1.0f);
    const Rect& drawn = gui::kHandDrawn;
    Vec2 low = tip;
    Vec2 high = tip;
    for (const float x : {drawn.minX(), drawn.maxX()}) {
        for (const float y : {drawn.minY(), drawn.maxY()}) {
            const Vec2 at = tip + pose.away * ((gui::kFingertip.x - x) * hand.width) +
                            up * ((y - gui::kFingertip.y) * hand.height);
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

// Where the hand's body stands at rest at a side of the target: its picture lies wholly outside the target,
// across the fingertip from it.
Rect handBodyAt(Rect target, POINT_DIRECTION side, Size hand) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const Vec2 middle = tip + tipToMiddle(pose, hand);
    const Size body{hand.width * (1 - 2 * kHandMargin), hand.height * (1 - 2 * kHandMargin)};
    return {middle - Vec2{body.width, body.height} * 0.5f, body};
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
};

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
    // A button drawn grey still shows, and still answers with the reason why it does nothing.
    if (widget.clickTarget && widget.touchable && !isBackdrop && shows) found.controls.push_back(box);
    const auto* text = dynamic_cast<const gui::MagicText*>(&widget);
    if (shows && ((text && !text->getText().empty()) || isPortrait(widget))) found.texts.push_back(box);
    if (widget.moveReceiver) clip = box;
    for (const engine::Ptr<gui::Widget>& child : widget.childWidgets())
        collectObstacles(*child, clip, found, target);
}

// Whole, but for what a place cut to whole points leaves over the edge.
bool isInWindow(const Rect& box) {
    const Size window = winSize();
    return box.minX() >= -kTouching && box.minY() >= -kTouching && box.maxX() <= window.width + kTouching &&
           box.maxY() <= window.height + kTouching;
}

bool isClearOf(const Rect& body, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles, [&body](const Rect& obstacle) {
        const Rect both = body.intersection(obstacle);
        return std::min(both.size.width, both.size.height) > kTouching;
    });
}

// The bubble's pictures: one with its arrow at the right, which stands at a target's left or, mirrored, at
// its right, and one with its arrow on top, which stands below a target or, turned over, above it
// (content/shared/interface.art). Fractions of the picture: where the arrow's tip is, and the middle of the
// body that holds the text.
struct BubblePose {
    const char* picture;
    Vec2 side;  // in fractions of the target
    Vec2 tip;
    Vec2 body;
    bool mirrored;
    bool turnedOver;
    Vec2 away;
};

// In quest_yindao.png, of 280x88 points, the arrow's tip stands at (277, 48) from its bottom left and the
// body's middle at (130, 48); in quest_yindao_shang.png, of 260x108, at (218, 105) and (130, 48).
constexpr Size kSideBubble{280, 88};
constexpr Size kUpBubble{260, 108};
constexpr Vec2 kSideTip{277 / kSideBubble.width, 48 / kSideBubble.height};
constexpr Vec2 kSideBody{130 / kSideBubble.width, 48 / kSideBubble.height};
constexpr Vec2 kUpTip{218 / kUpBubble.width, 105 / kUpBubble.height};
constexpr Vec2 kUpBody{0.5f, 48 / kUpBubble.height};

constexpr Vec2 mirroredX(Vec2 at) {
    return {1 - at.x, at.y};
}
constexpr Vec2 mirroredY(Vec2 at) {
    return {at.x, 1 - at.y};
}

// By POINT_DIRECTION.
constexpr BubblePose kBubblePoses[] = {
    {"quest_yindao.png", kLeft, kSideTip, kSideBody, false, false, {-1, 0}},
    {"quest_yindao.png", kRight, mirroredX(kSideTip), mirroredX(kSideBody), true, false, {1, 0}},
    {"quest_yindao_shang.png", kBottom, kUpTip, kUpBody, false, false, {0, -1}},
    {"quest_yindao_shang.png", kTop, mirroredY(kUpTip), mirroredY(kUpBody), false, true, {0, 1}},
};

Vec2 bubbleSwing(POINT_DIRECTION side) {
    return kBubblePoses[side].away * (kBubbleSwing * winSize().width);
}

Size bubbleSize(POINT_DIRECTION side, float scale) {
    const engine::SpriteFrame* picture = utils::getSpriteFrame(kBubblePoses[side].picture);
    return picture ? picture->getOriginalSize() * scale : Size{};
}

// Below the outline both pictures leave room for the shadow, and above it a little for the stroke, in points
// of the picture; a turned-over picture has them the other way round.
constexpr float kBubbleRoomBelow = 6;
constexpr float kBubbleRoomAbove = 1.5f;

// All that a bubble at this side of the target covers along its swing, but the empty room round its outline.
Rect bubbleSweep(Rect target, POINT_DIRECTION side, Size bubble) {
    const BubblePose& pose = kBubblePoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const engine::SpriteFrame* picture = utils::getSpriteFrame(pose.picture);
    const float scale = picture && picture->getOriginalSize().height > 0
                            ? bubble.height / picture->getOriginalSize().height
                            : 1;
    const float below = (pose.turnedOver ? kBubbleRoomAbove : kBubbleRoomBelow) * scale;
    const float above = (pose.turnedOver ? kBubbleRoomBelow : kBubbleRoomAbove) * scale;
    const Vec2 corner = tip - Vec2{pose.tip.x * bubble.width, pose.tip.y * bubble.height};
    const Rect rest{corner + Vec2{0, below}, {bubble.width, bubble.height - below - above}};
    const Rect swung{rest.origin + bubbleSwing(side), rest.size};
    const Vec2 low{std::min(rest.minX(), swung.minX()), std::min(rest.minY(), swung.minY())};
    const Vec2 high{std::max(rest.maxX(), swung.maxX()), std::max(rest.maxY(), swung.maxY())};
    return {low, {high.x - low.x, high.y - low.y}};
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
}

bool NewbieForm::init() {
    if (!Form::init()) return false;
    addButton(this, "all_guanbianniu.png", kCloseButton, this, &NewbieForm::onExitBtnClicked);
    return true;
}

void NewbieForm::onDelete() {
    for (DragNode& lifted : m_dragNodes) lifted.onDragToOrgin();
}

Vec2 NewbieForm::bubbleTip(POINT_DIRECTION side) {
    return kBubblePoses[side].tip;
}

void NewbieForm::addDragNode(gui::Widget* widget, int zOrder) {
    m_dragNodes.emplace_back(widget).onDragToNode(this, zOrder);
}

gui::Widget* NewbieForm::addFinger(Rect target, POINT_DIRECTION direction, int tag) {
    if (static_cast<std::size_t>(direction) >= std::size(kHandPoses)) {
        Log::assertError("the point direction is not the POINT_DIRECTION");
        return nullptr;
    }
    Widget* hand = addPointer(kHandPicture, {}, tag);
    hand->stopAllActions();
    const Vec2 swing = poseHand(*hand, target, direction);
    hand->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kSwingSeconds, swing))));
    return hand;
}

Vec2 NewbieForm::poseHand(gui::Widget& hand, Rect target, POINT_DIRECTION side) {
    const HandPose& pose = kHandPoses[side];
    const engine::Node* parent = hand.getParent();
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const auto inParent = [parent](Vec2 point) { return parent ? parent->convertToNodeSpace(point) : point; };
    hand.setFlipX(pose.mirrored);
    place(&hand, at(inParent(tip)).anchor(gui::fingertipAnchor(pose.mirrored)).rotated(pose.rotation));
    return inParent(tip + gui::tapInto(target, -pose.away)) - inParent(tip);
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

// How far in from the middle of a side of its box the target shows itself: the fingertip rests there, on the
// battlements of a gate whose flags stand higher or on the rim of a round button, and not on the empty
// margin of its picture.
float drawnInset(const gui::Widget& target, Rect box, POINT_DIRECTION side) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 inwards = -pose.away;
    const float depth = std::abs(inwards.x) * box.size.width + std::abs(inwards.y) * box.size.height;
    return gui::depthToDrawn(target, box.origin + box.size.at(pose.side.x, pose.side.y), inwards,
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
    const bool targetInPlace =
        box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= window.maxX() && box.maxY() <= window.maxY();
    // The way, where the hand can stand there whole in the window and clear of the form's controls.
    const auto freeWay = [&](Approach way, bool ofTexts) -> std::optional<Approach> {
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
        const Rect body = handBodyAt(way.edge, way.side, hand);
        if (!inWindow || !isClearOf(body, obstacles.controls) ||
            (ofTexts && !isClearOf(body, obstacles.texts)))
            return std::nullopt;
        return way;
    };
    // The least way in from each side, the preferred side first, at which the hand is clear: of the texts
    // too where it can be, since they say what the target is for.
    for (const bool ofTexts : {true, false}) {
        std::optional<Approach> best;
        float bestInset = 0;
        for (const POINT_DIRECTION side : {preferred, POINT_LEFT, POINT_RIGHT, POINT_TOP, POINT_BOTTOM}) {
            const Vec2 inwards = -kHandPoses[side].away;
            const float depth = std::abs(inwards.x) * box.size.width + std::abs(inwards.y) * box.size.height;
            const float drawn = drawnInset(target, box, side);
            for (float inset = drawn; inset <= depth * kMostInset && (!best || inset - drawn < bestInset);
                 inset += kInsetStep) {
                const std::optional<Approach> way = freeWay({insetFrom(box, side, inset), side}, ofTexts);
                if (!way) continue;
                best = way;
                bestInset = inset - drawn;
                break;
            }
        }
        if (best) return *best;
    }
    return plain;
}

NewbieForm::Approach NewbieForm::bubbleApproach(const gui::Widget& target, float fingerScale) {
    const Rect box = target.boundingBoxToScene();
    const Approach plain{box, POINT_LEFT};
    const gui::Form* form = formOf(target);
    if (!form) return plain;
    const float formScale = form->getScaleY() != 0 ? form->scaleYToScene() / form->getScaleY() : 1;
    const Rect window{{}, winSize()};
    Obstacles obstacles;
    collectObstacles(*form, window, obstacles, target);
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
    // player reads or looks at, and of the other controls; of the controls beside its target at least. A
    // bubble a little smaller, as one beside a close button in a crowded corner, is better than one that
    // hides what it stands on. Where none is clear, it stands clear of the controls as it can, at its size.
    enum Clear { kOfAll, kOfWhatIsSeen, kOfControls, kOfThoseBeside, kOfNothing };
    const auto isClear = [&](const Rect& sweep, Clear clear) {
        switch (clear) {
            case kOfAll: return isClearOf(sweep, obstacles.controls) && isClearOf(sweep, obstacles.texts);
            case kOfWhatIsSeen: return isClearOf(sweep, beside) && isClearOf(sweep, obstacles.texts);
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
                // The side's middle of this edge is the point at `along` of the target's side.
                const Rect edge = across
                                      ? Rect{box.origin + Vec2{0, box.size.height * (along - 0.5f)}, box.size}
                                      : Rect{box.origin + Vec2{box.size.width * (along - 0.5f), 0}, box.size};
                const Rect sweep = bubbleSweep(edge, side, bubble);
                if (isInWindow(sweep) && isClear(sweep, clear)) return Approach{edge, side, size};
            }
        }
        return std::nullopt;
    };
    for (const Clear clear : {kOfAll, kOfWhatIsSeen}) {
        for (const float size : kBubbleSizes) {
            if (const std::optional<Approach> way = find(clear, size)) return *way;
        }
    }
    for (const Clear clear : {kOfControls, kOfThoseBeside, kOfNothing}) {
        if (const std::optional<Approach> way = find(clear, 1)) return *way;
    }
    return plain;
}

gui::Widget* NewbieForm::addFinger(Rect target, const std::string& text, POINT_DIRECTION side, int tag,
                                   float size) {
    if (static_cast<std::size_t>(side) >= std::size(kBubblePoses)) {
        Log::assertError("the bubble's side is not the POINT_DIRECTION");
        return nullptr;
    }
    const BubblePose& pose = kBubblePoses[side];
    Widget* bubble = addPointer(pose.picture, bubbleSwing(side), tag);
    bubble->setFlipX(pose.mirrored);
    bubble->setFlipY(pose.turnedOver);
    bubble->scale(bubble->scale() * size);
    // The words are as large in every bubble as the boards' texts in this window, however large the bubble's
    // target is drawn or the bubble stands: only words too long for a small bubble's body shrink into it.
    FontText* words = addText(bubble, text, "white_1", at(bubble, pose.body.x, pose.body.y));
    const float inBubble = windowFitScale() / bubble->scaleYToScene();
    const float room = kBubbleTextRoom * bubble->getContentSize().width;
    words->setScale(std::min(inBubble, room / words->getContentSize().width));
    return place(bubble, atSide(target, pose.side).anchor(pose.tip));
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
        follower.pointer->setPosition(follower.pointer->getPosition() + (now - follower.targetAt));
        follower.targetAt = now;
    }
}

gui::Widget* NewbieForm::addPointer(const char* picture, Vec2 swing, int tag) {
    Widget* pointer = addImage(this, picture, unplaced().z(kPointerZ));
    pointer->setTag(tag);
    pointer->scale(m_fingerScale);
    pointer->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kSwingSeconds, swing))));
    m_pointers.emplace_back(pointer);
    schedule(&NewbieForm::waitWhileCovered);
    waitWhileCovered(0);
    return pointer;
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
        for (const engine::Watch<gui::Widget>& pointer : m_pointers) {
            if (!pointer || !pointer->isVisible()) continue;
            pointer->setVisible(false);
            m_waiting.push_back(pointer);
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
