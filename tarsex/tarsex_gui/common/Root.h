// One screen of the game: it stacks forms and hands touches to the top one.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "tarsex/tarsex_gui/common/MsgDispatcher.h"
#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {

// Visits the widgets that pass `filter`, children before their parent and front to back, until `handler`
// returns true. A widget that fails the filter is skipped with its subtree.
template <class Filter, class Handler>
bool postOrderTravelWidget(Widget* top, Filter&& filter, Handler&& handler) {
    if (!filter(top)) return false;
    const auto children = top->childWidgets();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (postOrderTravelWidget(child->get(), filter, handler)) return true;
    }
    return handler(top);
}

// `Desktop::instance()->pushRoot(engine::create<HomeScene>())`; a subclass adds its forms in onActive().
class Root : public BaseObject, public engine::Layer {
public:
    Root();
    ~Root() override;

    // The scene that holds this root, made on first use.
    engine::Scene* scene();
    MsgDispatcher* getMsgDispatcher() { return &m_dispatcher; }

    // The root has been put on the desktop.
    virtual void onActive() {}
    virtual void onInactive() {}

    // Puts the form on top, then calls its onActive(null) and onAdded().
    template <class T>
    T* addForm(T* form) {
        return attachForm(form) ? form : nullptr;
    }
    template <class T, class... Args>
    T* createForm(Args&&... args) {
        return addForm(createInst<T>(this, std::forward<Args>(args)...));
    }

    // Closes the form and hands its return data to the one that is on top then. False for a form that this
    // root does not hold, which may be null or long gone.
    virtual bool deleteForm(Form* form);
    // The same without telling the form below.
    virtual void deleteOnlyForm(Form* form);
    // These three close forms without their onDelete(): all but the bottom one, all, all but the top one.
    virtual void deleteToForm();
    void clean();
    void cleanCurBeforeForm();

    // The top form, or null.
    Form* getActiveForm() const;
    // Bottom first.
    const std::vector<Form*>& forms() const { return m_forms[FORM_LAYER_NORMAL]; }

    void activateForm(Form* form);
    void inactivateForm(Form* form);
    void onFormShowed(Form* form);
    void onFormHid(Form* form);
    // Moves a visible form and its child forms to the top of the touch order. Drawing order stays.
    void upgradeForm(Form* form);

    // Of the widgets of the form that takes touches.
    virtual void pauseSchedulerAndActions();
    virtual void resumeSchedulerAndActions();

    // While false, the back and menu keys are to do nothing.
    void setIsMenuPause(bool enabled) { m_bIsMenuPause = enabled; }
    bool getIsMenuPause() const { return m_bIsMenuPause; }

    // Every touch on any screen sets it to 30.
    static int getCountDown() { return m_iCountDown; }
    static void setCountDown(int count) { m_iCountDown = count; }

    // Walks the top visible form, unless its touches are switched off. False when no form is visible.
    template <class Filter, class Handler>
    bool postTravel(Filter&& filter, Handler&& handler) {
        Form* form = topVisibleForm();
        if (form && form->m_bTouchEnabled) postOrderTravelWidget(form, filter, handler);
        return form != nullptr;
    }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    void removeChild(Node* child, bool cleanup = true) override;

protected:
    // Leaves out what lies under a form whose backdrop hides the whole window.
    void drawContent() override;

    // For touches that no widget wants. Setting `swallow` claims the touch.
    virtual void onTouchBegan(engine::Touch* /*touch*/, bool& /*swallow*/) {}
    virtual void onTouchMoved(engine::Touch* /*touch*/) {}
    virtual void onTouchEnded(engine::Touch* /*touch*/) {}

private:
    bool attachForm(Form* form);
    void raiseKeptOnTop(const Form* added);
    bool holds(const Form* form) const;
    bool closeForm(Form* form, bool activateNext);
    void removeForms(std::size_t first, std::size_t last);
    void appendFormTree(Form* form, std::vector<Form*>& tree) const;
    Form* topVisibleForm() const;
    bool isCurrent() const;
    static bool hidesWindow(const Node* child);
    void setWidgetsPaused(bool paused);

    static inline int m_iCountDown = 0;

    bool m_bIsMenuPause = true;
    engine::Watch<engine::Scene> m_pScene;
    MsgDispatcher m_dispatcher{this};
    std::array<std::vector<Form*>, FORM_LAYER_COUNT> m_forms;
    engine::Watch<Form> m_pActiveForm;
    int m_iZOrder = 0;
};

}  // namespace gui
