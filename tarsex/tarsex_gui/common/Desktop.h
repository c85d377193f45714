// The stack of screens, kept in step with the director's stack of scenes.
#pragma once

#include <vector>

#include "engine/scene/Transition.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace gui {

class Form;
class Root;

// A root that leaves the stack lives until the next frame, so a handler may pop or replace its own.
class Desktop : public vek::Singleton<Desktop> {
public:
    // What Form::onActive gets when popRoot() uncovers the form's screen.
    static constexpr char kPopRoot[] = "popRoot";

    ~Desktop() override;

    // The screen that takes touches and new forms. Null before the first one, and without a desktop.
    static Root* currentRoot();
    Root* getCurrentRoot() const;
    // Bottom first.
    const std::vector<engine::Ptr<Root>>& roots() const { return m_roots; }

    // Each makes the root current and calls its onActive().
    void runWithRoot(Root* root) { pushRoot(root); }
    void pushRoot(Root* root, engine::Transition transition = {});
    void replaceRoot(Root* root, engine::Transition transition = {});

    // The last root is never popped. Each drains the autorelease pool, so that what was closed is gone.
    void popRoot();
    void popToRoot();
    // Like popToRoot(), but tells nobody and leaves the current root: the caller replaces that next.
    void popReleaseRoot();

    // Clears the current screen of all its forms, or of all but the top one.
    void removeSceneForms(bool all);
    // Closes the form on whichever screen holds it.
    bool deleteForm(Form* form);

private:
    void activate(Root* root);
    void uncoverTop(void* data);

    std::vector<engine::Ptr<Root>> m_roots;
    engine::Watch<Root> m_current;
};

}  // namespace gui
