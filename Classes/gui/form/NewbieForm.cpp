#include "Classes/gui/form/NewbieForm.h"

#include <optional>

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/Finger.h"

namespace {

constexpr Placement kCloseButton = at(500, 100).z(3).hidden();
constexpr int kPointerZ = 10;
constexpr float kSwingSeconds = 0.5f;
// In window widths.
constexpr float kBubbleSwing = 0.05f;

// How the picture, a hand that points to the right, stands at one side of its target.
struct HandPose {
    Vec2 side;  // in fractions of the target
    Vec2 anchor;
    float rotation;
    bool mirrored;
    Vec2 away;
};

// By POINT_DIRECTION.
constexpr HandPose kHandPoses[] = {
    {kLeft, kRight, 0, false, {-1, 0}},
    {kRight, kLeft, 0, true, {1, 0}},
    {kBottom, kRight, -90, false, {0, -1}},
    {kTop, kRight, 90, false, {0, 1}},
};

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

// Where the hand's body stands at rest at a side of the target: its picture lies wholly outside the target,
// across the fingertip from it.
Rect handBodyAt(Rect target, POINT_DIRECTION side, Size hand) {
    const HandPose& pose = kHandPoses[side];
    const Vec2 tip = target.origin + target.size.at(pose.side.x, pose.side.y);
    const Vec2 middle = tip + Vec2{pose.away.x * hand.width, pose.away.y * hand.height} * 0.5f;
    const Size body{hand.width * (1 - 2 * kHandMargin), hand.height * (1 - 2 * kHandMargin)};
    return {middle - Vec2{body.width, body.height} * 0.5f, body};
}

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// What of each visible control under `widget` shows, inside `clip`: a view that scrolls clips its contents.
void collectControls(const gui::Widget& widget, Rect clip, std::vector<Rect>& controls,
                     const gui::Widget& target) {
    if (!widget.isVisible() || &widget == &target) return;
    const Rect box = widget.worldBox().intersection(clip);
    // A backdrop that takes drags, as the harbour's, lies under everything on it.
    const Size window = winSize();
    const bool isBackdrop = box.size.width * box.size.height > window.width * window.height / 8;
    if (widget.clickTarget && widget.isEnabled() && !isWithin(&target, &widget) && !isBackdrop &&
        box.size.width > 0 && box.size.height > 0)
        controls.push_back(box);
    if (widget.moveReceiver) clip = box;
    for (const engine::Ptr<gui::Widget>& child : widget.childWidgets())
        collectControls(*child, clip, controls, target);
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
    place(&hand, at(inParent(tip)).anchor(pose.anchor).rotated(pose.rotation));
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

NewbieForm::Approach NewbieForm::approach(const gui::Widget& target, POINT_DIRECTION preferred, Size hand) {
    const Rect box = target.boundingBoxToScene();
    const Approach plain{box, preferred};
    const gui::Form* form = formOf(target);
    if (!form || hand.width <= 0 || static_cast<std::size_t>(preferred) >= std::size(kHandPoses))
        return plain;
    const Rect window{{}, winSize()};
    std::vector<Rect> controls;
    collectControls(*form, window, controls, target);
    const auto isFree = [&](const Approach& way) {
        const Rect body = handBodyAt(way.edge, way.side, hand);
        // Along the hand only, since a form may still slide in across the window.
        const bool across = kHandPoses[way.side].away.x != 0;
        const bool inWindow = across ? body.minX() >= 0 && body.maxX() <= window.maxX()
                                     : body.minY() >= 0 && body.maxY() <= window.maxY();
        return inWindow && std::ranges::none_of(controls, [&body](const Rect& control) {
                   const Rect both = body.intersection(control);
                   return std::min(both.size.width, both.size.height) > kTouching;
               });
    };
    // The least way in from each side, the preferred side first, at which the hand is clear.
    std::optional<Approach> best;
    float bestInset = 0;
    for (const POINT_DIRECTION side : {preferred, POINT_LEFT, POINT_RIGHT, POINT_TOP, POINT_BOTTOM}) {
        const Vec2 inwards = -kHandPoses[side].away;
        const float depth = std::abs(inwards.x) * box.size.width + std::abs(inwards.y) * box.size.height;
        for (float inset = 0; inset <= depth * kMostInset && (!best || inset < bestInset);
             inset += kInsetStep) {
            const Approach way{insetFrom(box, side, inset), side};
            if (!isFree(way)) continue;
            best = way;
            bestInset = inset;
            break;
        }
    }
    return best.value_or(plain);
}

gui::Widget* NewbieForm::addFinger(Rect target, const std::string& text, int tag) {
    Widget* bubble = addPointer("quest_yindao.png", {-kBubbleSwing * winSize().width, 0}, tag);
    addText(bubble, text, "white_1", centreOf(bubble).offset(-9, 4));
    return place(bubble, atSide(target, kLeft).anchor(kRight));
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
    return pointer;
}

void NewbieForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
