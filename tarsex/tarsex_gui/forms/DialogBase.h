// A form that queues itself as it is created, and is shown on the current screen when its turn comes.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class DialogBase : public gui::Form {
public:
    explicit DialogBase(gui::Root* root) : Form(root) {}
    // Lets the next dialog in.
    ~DialogBase() override;

    void onCreate() override;

    // Neither runs the form's hooks.
    using Form::show;
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }

    // The game's box rather than its screen's, such as a failed request's: when its screen is popped it
    // stands on the screen below, unanswered, since that screen may have been left for the failure itself.
    bool outlastsScreen = false;
};
