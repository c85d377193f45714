#include "tarsex/tarsex_gui/common/Root.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_utils/Log.h"

using engine::Touch;

namespace gui {
namespace {

constexpr int kCountDownStart = 30;

}  // namespace

Root::Root() {
    setTouchEnabled(true);
}

Root::~Root() {
    clean();
}

engine::Scene* Root::scene() {
    if (!m_pScene) {
        m_pScene = engine::create<engine::Scene>();
        m_pScene->addChild(this);
    }
    return m_pScene;
}

bool Root::isCurrent() const {
    return Desktop::currentRoot() == this;
}

// Forms

bool Root::attachForm(Form* form) {
    if (!form) {
        Log::assertError("null form is not allow to be add to form root.");
        return false;
    }
    if (holds(form)) return true;  // a dialog adds itself as it is created

    const engine::Ptr<Form> held(form);
    if (Form* below = getActiveForm()) form->m_pParentForm = below;
    m_forms[FORM_LAYER_NORMAL].push_back(form);
    addChild(form, m_iZOrder++);
    raiseKeptOnTop(form);
    form->onActive(nullptr);
    form->onAdded();
    return true;
}

// Moves the forms that keep on top above `added`, in their order, for touches and for drawing.
void Root::raiseKeptOnTop(const Form* added) {
    std::vector<Form*>& layer = m_forms[FORM_LAYER_NORMAL];
    std::vector<Form*> kept;
    std::ranges::copy_if(layer, std::back_inserter(kept),
                         [added](const Form* form) { return form != added && form->m_bKeepsOnTop; });
    for (Form* form : kept) {
        std::erase(layer, form);
        layer.push_back(form);
        form->setZOrder(m_iZOrder++);
    }
}

bool Root::holds(const Form* form) const {
    return std::ranges::find(forms(), form) != forms().end();
}

bool Root::deleteForm(Form* form) {
    return closeForm(form, true);
}

void Root::deleteOnlyForm(Form* form) {
    closeForm(form, false);
}

bool Root::closeForm(Form* form, bool activateNext) {
    if (!holds(form)) return false;
    const engine::Ptr<Root> self(this);
    const engine::Ptr<Form> closing(form);
    if (m_dispatcher.getMoveReceiver() == form) m_dispatcher.clearMoveReceiver();
    form->onDelete();
    std::erase(m_forms[FORM_LAYER_NORMAL], form);

    if (activateNext && isCurrent()) {
        if (const engine::Ptr<Form> top = getActiveForm()) top->onActive(form->m_pReturnData);
    }
    form->removeFromParent();
    return true;
}

// However a form leaves the node tree, it must not stay listed.
void Root::removeChild(Node* child, bool cleanup) {
    for (std::vector<Form*>& layer : m_forms) std::erase(layer, child);
    Layer::removeChild(child, cleanup);
}

// Works on a copy: a form's destructor may close other forms, and a dialog's shows the next dialog.
void Root::removeForms(std::size_t first, std::size_t last) {
    const std::vector<engine::Watch<Form>> leaving(forms().begin() + first, forms().begin() + last);
    for (auto form = leaving.rbegin(); form != leaving.rend(); ++form) {
        if (holds(*form)) removeChild(*form);
    }
}

void Root::deleteToForm() {
    if (forms().empty()) return;
    const engine::Ptr<Form> bottom = forms().front();
    removeForms(1, forms().size());
    bottom->onActive(nullptr);
}

void Root::clean() {
    m_iZOrder = 0;
    m_dispatcher.clearMoveReceiver();
    removeForms(0, forms().size());
}

void Root::cleanCurBeforeForm() {
    m_iZOrder = 0;
    m_dispatcher.clearMoveReceiver();
    if (forms().empty()) return;
    // The numbering starts again, and later forms must still be drawn above this one.
    getActiveForm()->setZOrder(0);
    removeForms(0, forms().size() - 1);
}

Form* Root::getActiveForm() const {
    return forms().empty() ? nullptr : forms().back();
}

Form* Root::topVisibleForm() const {
    const auto found = std::find_if(forms().rbegin(), forms().rend(), std::mem_fn(&Form::isVisible));
    return found == forms().rend() ? nullptr : *found;
}

// Activation

void Root::activateForm(Form* form) {
    if (!form->m_bActivatable) return;
    upgradeForm(form);
    m_pActiveForm = form;
    form->onActivated();
}

void Root::inactivateForm(Form*) {
    if (Form* active = std::exchange(m_pActiveForm, nullptr)) active->onInactivated();
}

void Root::onFormShowed(Form* form) {
    if (form->isActive()) {
        activateForm(form);
    } else {
        upgradeForm(form);
    }
}

void Root::onFormHid(Form* form) {
    if (form == m_pActiveForm) form->onInactivated();
}

void Root::upgradeForm(Form* form) {
    if (!form->isVisible()) return;
    std::vector<Form*> tree;
    appendFormTree(form, tree);
    for (Form* member : tree) {
        std::vector<Form*>& layer = m_forms[member->m_layer];
        if (std::erase(layer, member) > 0) layer.push_back(member);
    }
}

void Root::appendFormTree(Form* form, std::vector<Form*>& tree) const {
    if (std::ranges::find(tree, form) != tree.end()) return;
    tree.push_back(form);
    std::erase(form->m_childForms, nullptr);
    std::ranges::stable_sort(form->m_childForms, {}, [](Form* child) { return child->getZOrder(); });
    for (Form* child : form->m_childForms) appendFormTree(child, tree);
}

// Drawing

namespace {

// The last part of a visible form that hides the whole window, or null.
const engine::Node* windowCoverOf(const engine::Node* child) {
    const auto* form = dynamic_cast<const Form*>(child);
    if (!form || !form->isVisible() || form->getGrid()) return nullptr;
    const engine::Rect window{{}, engine::winSize()};
    const auto& parts = form->getChildren();
    const auto cover = std::ranges::find_if(parts.rbegin(), parts.rend(),
                                            [window](const auto& part) { return part->hides(window); });
    return cover == parts.rend() ? nullptr : cover->get();
}

// Draws a form as its visit() would, but from `cover` on: the form's veil and the parts before `cover` would
// not be seen. A form draws itself just before its first part in front of it.
void visitFrom(engine::Node& form, const engine::Node& cover) {
    engine::Renderer& renderer = engine::Renderer::instance();
    const engine::Transform outer = renderer.transform();
    renderer.setTransform(outer * form.nodeToParentTransform());
    const auto& parts = form.getChildren();
    std::size_t next = std::ranges::find(parts, &cover, &engine::Ptr<engine::Node>::get) - parts.begin();
    // By index, since drawing may add parts.
    for (; next < parts.size() && parts[next]->getZOrder() < 0; ++next) parts[next]->visit();
    if (cover.getZOrder() < 0) form.draw();
    for (; next < parts.size(); ++next) parts[next]->visit();
    renderer.setTransform(outer);
}

}  // namespace

// Full-window screens are stacked on others often, and drawing what they cover would cost as much as drawing
// them. So would the veil of such a form, under its backdrop.
void Root::drawContent() {
    std::size_t first = getChildren().size();
    while (first > 0 && !hidesWindow(getChildren()[first - 1].get())) --first;
    if (first == 0) return Layer::drawContent();
    engine::Node& form = *getChildren()[first - 1];
    visitFrom(form, *windowCoverOf(&form));
    // By index, since drawing may add children.
    for (std::size_t next = first; next < getChildren().size(); ++next) getChildren()[next]->visit();
}

bool Root::hidesWindow(const Node* child) {
    return windowCoverOf(child) != nullptr;
}

// Pausing

void Root::pauseSchedulerAndActions() {
    setWidgetsPaused(true);
}

void Root::resumeSchedulerAndActions() {
    setWidgetsPaused(false);
}

void Root::setWidgetsPaused(bool paused) {
    postTravel([](Widget*) { return true; },
               [paused](Widget* widget) {
                   widget->setPaused(paused);
                   return false;
               });
}

// Touches

bool Root::touchBegan(Touch* touch) {
    if (!isCurrent()) return false;
    bool swallow = false;
    const bool taken = m_dispatcher.onTouchBegan(touch, swallow);
    if (!taken) onTouchBegan(touch, swallow);
    m_iCountDown = kCountDownStart;
    return taken || swallow;
}

void Root::touchMoved(Touch* touch) {
    if (!m_dispatcher.onTouchMoved(touch)) onTouchMoved(touch);
}

void Root::touchEnded(Touch* touch) {
    if (!m_dispatcher.onTouchEnded(touch)) onTouchEnded(touch);
}

void Root::touchCancelled(Touch* touch) {
    m_dispatcher.onTouchCancelled(touch);
}

}  // namespace gui
