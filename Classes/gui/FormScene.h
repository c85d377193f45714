// A screen that consists of one form, which it builds at once.
#pragma once

#include "tarsex/tarsex_gui/common/Root.h"

template <class Form, class Base = gui::Root>
class FormScene : public Base {
public:
    FormScene() { this->template createForm<Form>(); }
};
