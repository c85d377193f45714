/*
 * Keeps the newbie's guide step on the player's task list, answers what a step needs to know about
 * the kitbag and the forms on screen, and puts up the overlay that points at or explains a
 * control. The overlay is held in m_overlay, one at a time: lift() and openInside() both close the
 * old one before they make the next, and point() and explain() build on lift().
 */
#include "Classes/gui/TutorialGuide.h"

#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"

namespace tutorial {

int step() {
    return thePlayer().m_taskList->m_guideStep;
}

// False for a player who is no longer a newbie, whatever step is still stored.
bool isAt(int wanted) {
    return thePlayer().getIsNewbie() && step() == wanted;
}

bool isAt(std::span<const int> wanted) {
    return std::ranges::any_of(wanted, [](int candidate) { return isAt(candidate); });
}

void setStep(int next) {
    thePlayer().m_taskList->m_guideStep = next;
}

void advance() {
    setStep(step() + 1);
}

void saveStep(int next) {
    setStep(next);
    thePlayer().m_taskList->setClientSetNewbieStep(next);
}

// Looks only at cells 0 and 1. Without a wearer the first item there will do; with one, the item
// must not be refused, and its type's place must be empty unless orInstead is set. Gives -1 if
// nothing fits.
int firstKitCell(const Teammate* wearer, bool orInstead) {
    for (const Item* item : thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_EQUIP)) {
        const int pos = item->queryInt("pos");
        if (pos != 0 && pos != 1) continue;
        if (!wearer) return pos;
        if (!wearer->refusalToWear(*item) && (orInstead || !wearer->getEquipItem(item->queryInt("type"))))
            return pos;
    }
    return -1;
}

// Walks from the last form in the root's list back to this one. With A, B and a NewbieForm listed,
// A is covered while B is visible, and uncovered once B is hidden.
bool isUncovered(const gui::Form& form) {
    const gui::Root* root = form.getRoot();
    if (!root) return false;
    for (auto above = root->forms().rbegin(); above != root->forms().rend() && *above != &form; ++above) {
        if ((*above)->isVisible() && !dynamic_cast<const NewbieForm*>(*above)) return false;
    }
    return true;
}

// The nearest form above the node decides; a node in no form counts as covered.
bool isHolderUncovered(const engine::Node& node) {
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (const auto* form = dynamic_cast<const gui::Form*>(holder)) return isUncovered(*form);
    }
    return false;
}

}  // namespace tutorial

NewbieForm* TutorialGuide::lift(gui::Widget* target, int zOrder) {
    close();
    m_overlay = target->getRoot()->createForm<NewbieForm>(target->scaleYToScene());
    m_overlay->addDragNode(target, zOrder);
    return m_overlay;
}

// The hand comes from a side where it covers no other control, which the player might take for its target.
NewbieForm* TutorialGuide::point(gui::Widget* target, POINT_DIRECTION side) {
    const NewbieForm::Approach way = NewbieForm::approach(*target, side, target->scaleYToScene());
    lift(target);
    m_overlay->keepBeside(m_overlay->addFinger(way.edge, way.side, 0, way.tap), target);
    return m_overlay;
}

// The bubble, as the hand, stands where it covers no other control, nor a text that it may be explaining.
NewbieForm* TutorialGuide::explain(gui::Widget* target, const std::string& textKey) {
    const NewbieForm::Approach way = NewbieForm::bubbleApproach(*target, target->scaleYToScene());
    lift(target);
    m_overlay->keepBeside(m_overlay->addFinger(way.edge, tr(textKey), way.side, 0, way.size), target);
    return m_overlay;
}

NewbieForm* TutorialGuide::openInside(gui::Form* form, float fingerScale, int zOrder) {
    close();
    m_overlay = add<NewbieForm>(form, centreOf(form).z(zOrder), fingerScale);
    return m_overlay;
}

void TutorialGuide::close() {
    // Forgotten first: the form below may open the next overlay as it becomes active.
    const engine::Ptr<NewbieForm> closing = std::exchange(m_overlay, nullptr).get();
    if (!closing) return;
    // An overlay without a root, or one that the root does not delete, is taken down by hand
    // below.
    if (gui::Root* root = closing->getRoot(); root && root->deleteForm(closing)) return;
    closing->onDelete();
    closing->removeFromParent();
}
