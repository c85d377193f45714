#include "Classes/gui/form/NewbieForm.h"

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
    const HandPose& pose = kHandPoses[direction];
    Widget* hand = addPointer("quest_hand.png", gui::tapInto(target, -pose.away), tag);
    hand->setFlipX(pose.mirrored);
    return place(hand, atSide(target, pose.side).anchor(pose.anchor).rotated(pose.rotation));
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
