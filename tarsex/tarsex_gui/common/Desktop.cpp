#include "tarsex/tarsex_gui/common/Desktop.h"

#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"

using engine::Director;

namespace gui {

Desktop::~Desktop() {
    // Dying forms ask for the current root, and must find none.
    m_current = nullptr;
    std::exchange(m_roots, {});
}

Root* Desktop::currentRoot() {
    return existingInstance() ? existingInstance()->getCurrentRoot() : nullptr;
}

Root* Desktop::getCurrentRoot() const {
    if (m_current) return m_current;
    return m_roots.empty() ? nullptr : m_roots.back().get();
}

void Desktop::pushRoot(Root* root, engine::Transition transition) {
    Root* covered = getCurrentRoot();
    Director::instance().pushScene(root->scene(), transition);
    m_roots.emplace_back(root);
    m_current = root;
    // A box on the covered screen waits there for it, and must not hold back those of the new one.
    if (auto* dialogs = AlertDialogManager::existingInstance(); dialogs && covered)
        dialogs->setAside(covered);
    activate(root);
}

void Desktop::replaceRoot(Root* root, engine::Transition transition) {
    if (m_roots.empty()) {
        pushRoot(root, transition);
        return;
    }
    Director::instance().replaceScene(root->scene(), transition);
    m_roots.back() = root;
    activate(root);
}

void Desktop::activate(Root* root) {
    m_current = root;
    root->onActive();
}

void Desktop::popRoot() {
    if (m_roots.size() < 2) return;
    engine::AutoreleasePool::drain();
    m_roots.pop_back();
    Director::instance().popScene();
    uncoverTop(const_cast<char*>(kPopRoot));
    // After the screen below has heard that it is on top again, which a box must not hear in its place.
    if (auto* dialogs = AlertDialogManager::existingInstance()) dialogs->standOn(m_current);
}

void Desktop::popToRoot() {
    engine::AutoreleasePool::drain();
    if (m_roots.size() < 2) return;
    popReleaseRoot();
    uncoverTop(nullptr);
}

void Desktop::popReleaseRoot() {
    if (m_roots.size() < 2) return;
    engine::AutoreleasePool::drain();
    m_roots.resize(1);
    Director::instance().popToRootScene();
}

void Desktop::uncoverTop(void* data) {
    m_current = m_roots.back().get();
    if (auto* dialogs = AlertDialogManager::existingInstance()) dialogs->takeBack(m_current);
    if (const engine::Ptr<Form> top = m_current->getActiveForm()) top->onActive(data);
}

void Desktop::removeSceneForms(bool all) {
    Root* root = getCurrentRoot();
    if (!root) return;
    if (all) {
        root->clean();
    } else {
        root->cleanCurBeforeForm();
    }
}

bool Desktop::deleteForm(Form* form) {
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) {
        if ((*root)->deleteForm(form)) return true;
    }
    return false;
}

}  // namespace gui
