// A task of the daily activity: its progress, the points it gives, and a button to where it is done.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

namespace gui {
class Button;
}

class TaskInfo : public gui::Image {
public:
    explicit TaskInfo(gui::Root* root);

    bool init() override;

    /// A key that the table does not hold changes nothing.
    void setItem(const std::string& key);

    /// Fired after the go button has opened the task's feature, or found none to open.
    void bindEvtcome(auto* listener, auto handler) { m_comeEvent.bind(listener, std::move(handler)); }

    /// Opens the feature of a "come" code of the table; an unknown code opens nothing.
    static void goTo(const std::string& come);

private:
    void onComeBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    vek::Event<> m_comeEvent{this};
    FontText* m_nameLabel = nullptr;
    FontText* m_activityLabel = nullptr;
    gui::Image* m_doneImage = nullptr;
    gui::Button* m_goButton = nullptr;
    std::string m_taskKey;
};
