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
};
