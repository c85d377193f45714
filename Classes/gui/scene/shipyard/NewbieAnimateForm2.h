// The tutorial's first visit to the shipyard: a story, the player's ship lit up and gliding away, another
// story, and then the deployment of the first ship.
#pragma once

#include <array>

#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class NewbieAnimateForm2 : public gui::Form {
public:
    /// The steps at which the shipyard plays this in place of its form.
    static constexpr std::array<int, 2> kSteps{3, 173};

    using Form::Form;

    bool init() override;
    /// Each story that closes above it moves the script on.
    void onActive(void* data) override;

private:
    void lightUp(int step);
    void onActionEnd();
    void onMoveActionEnd();
    void leaveForDeployment();

    gui::Image* m_background = nullptr;
    gui::Image* m_light = nullptr;
};
