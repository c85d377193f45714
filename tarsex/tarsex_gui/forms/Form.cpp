/*
 * Takes a form through showing, hiding and disposal, running its hooks around each step and
 * telling the root. Parent and child forms watch each other without owning, so either may die
 * first, and hiding a form also hides the forms that were shown with it as their parent.
 */
#include "tarsex/tarsex_gui/forms/Form.h"

#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/Root.h"

namespace gui {
namespace {

constexpr std::uint8_t kBackdropOpacity = 100;

}  // namespace

Form::Form(Root* root) : Widget(root) {}

Form::~Form() {
    leaveParentForm();
}

bool Form::init() {
    const engine::Size window = engine::winSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.centre());
    setTextureRect({{}, window});
    setColor(engine::kBlack);
    setSeparateOpacity(kBackdropOpacity);
    return true;
}

void Form::show() {
    onBeforeShow();
    appear();
}

void Form::show(Form* parent) {
    onBeforeShow();
    m_pParentForm = parent;
    if (parent) parent->m_childForms.emplace_back(this);
    appear();
}

void Form::appear() {
    setVisible(true);
    if (Root* root = getRoot()) root->onFormShowed(this);
    onAfterShow();
}

void Form::hide() {
    // Hooks and the root run below and may drop the last reference, yet members are still used
    // after them.
    const engine::Ptr<Form> self(this);
    if (!onBeforeHide()) return;
    // Each child takes itself out of m_childForms as it hides, so the loop needs a copy; one that
    // dies meanwhile reads as null.
    for (Form* child : std::vector(m_childForms)) {
        if (child) child->hide();
    }
    leaveParentForm();
    if (Root* root = getRoot()) root->onFormHid(this);
    setVisible(false);
    onAfterHide();
}

bool Form::dispose() {
    const engine::Ptr<Form> self(this);
    return onDisposing() && getRoot() && getRoot()->deleteForm(this);
}

bool Form::onBeforeHide() {
    m_evtBeforeHide.fire();
    return true;
}

bool Form::onDisposing() {
    m_evtDisposing.fire();
    return true;
}

std::vector<Form*> Form::getChildForms() const {
    std::vector<Form*> children(m_childForms.begin(), m_childForms.end());
    std::erase(children, nullptr);
    return children;
}

void Form::leaveParentForm() {
    if (Form* parent = std::exchange(m_pParentForm, nullptr)) {
        std::erase_if(parent->m_childForms, [this](const auto& child) { return child.refersTo(this); });
    }
}

}  // namespace gui
