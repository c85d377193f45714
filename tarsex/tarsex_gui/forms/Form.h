// One window of a screen: a translucent black backdrop over the whole display, with its widgets on it.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

enum FormLayer { FORM_LAYER_BACK = 0, FORM_LAYER_NORMAL = 1, FORM_LAYER_COUNT };

// Put on screen by Root::addForm or Root::createForm, and closed by dispose() or Root::deleteForm.
class Form : public Widget {
public:
    explicit Form(Root* root);
    ~Form() override;

    // An override calls this first and then builds its widgets.
    bool init() override;

    // A form is visible from the start; only a hidden one needs showing.
    virtual void show();
    // The form is then hidden together with `parent`.
    virtual void show(Form* parent);
    virtual void hide();
    // Has the root delete the form, unless onDisposing() refuses.
    virtual bool dispose();

    // The form has become the top one. `data` is null when it was just added, else the m_pReturnData of the
    // form that closed above it, or Desktop::kPopRoot when its screen has come back.
    virtual void onActive(void* /*data*/) {}
    virtual void onAdded() {}
    virtual void onDelete() {}

    virtual void onBeforeShow() { m_evtBeforeShow.fire(); }
    virtual void onAfterShow() { m_evtAfterShow.fire(); }
    // False refuses.
    virtual bool onBeforeHide();
    virtual void onAfterHide() { m_evtAfterHide.fire(); }
    virtual void onActivated() { m_bActive = true; }
    virtual void onInactivated() { m_bActive = false; }
    // False refuses.
    virtual bool onDisposing();

    bool isActive() const { return m_bActive; }
    // The form that this one was opened over, while that lives.
    Form* getParentForm() const { return m_pParentForm; }
    // The forms shown with this one as their parent.
    std::vector<Form*> getChildForms() const;

    // While false, touches reach neither this form nor those below it.
    bool m_bTouchEnabled = true;
    bool m_bActivatable = true;
    // A question that must be answered first: forms opened while it is up go beneath it.
    bool m_bKeepsOnTop = false;
    void* m_pReturnData = nullptr;

protected:
    vek::Event<> m_evtBeforeShow{this};
    vek::Event<> m_evtAfterShow{this};
    vek::Event<> m_evtBeforeHide{this};
    vek::Event<> m_evtAfterHide{this};
    vek::Event<> m_evtDisposing{this};

private:
    friend class Root;

    void appear();
    void leaveParentForm();

    engine::Watch<Form> m_pParentForm;
    std::vector<engine::Watch<Form>> m_childForms;
    FormLayer m_layer = FORM_LAYER_NORMAL;
    bool m_bActive = false;
};

}  // namespace gui
