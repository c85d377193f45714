// A column of exclusive category tabs. A tap on an inactive tab makes it the active one and tells the
// handlers bound to it, which still read it as inactive: that is how they tell a change from nothing.
#pragma once

#include <string>
#include <vector>

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

/// The argument of a tab's click: the handled flag and the tab's index.
struct UIEventClassificArg : vek::EventArg {
    int index = 0;
};

class ClassificBtn : public gui::Image {
public:
    ClassificBtn(gui::Root* root, const std::string& label);

    bool init() override;

    bool getState() const { return m_active; }
    void setState(bool active) { m_active = active; }
    void CancelTouch();
    void EnforceTouch();
    /// Shows a background, with the label greyed.
    void ActiveChange(const std::string& frame);

    void bindEvtClick(auto* listener, auto handler) { m_evtClick.bind(listener, std::move(handler)); }

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    int m_index = 0;

private:
    std::string m_label;
    gui::Image* m_labelImage = nullptr;
    bool m_touchDown = false;
    bool m_active = false;
    vek::Event<UIEventClassificArg> m_evtClick{this};
};

class ClassificBar : public gui::Widget {
public:
    // The tabs share its height in equal bands. It hangs from the top of the shop's board and ends above the
    // board's bottom beam, so that the last tab's foot shows.
    static constexpr engine::Size kSize{138, 548};

    ClassificBar(gui::Root* root, std::vector<std::string> labels);

    bool init() override;

    /// Makes that tab the active one; any other index leaves none active.
    void EnforceTouch(int index);
    const std::vector<ClassificBtn*>& buttons() const { return m_buttons; }

private:
    void onClassficBtnClicked(BaseObject* sender, const UIEventClassificArg& arg);

    std::vector<std::string> m_labels;
    std::vector<ClassificBtn*> m_buttons;
};
