// A fixed notice over the harbour: a title, four lines and a button that closes it.
#pragma once

#include <vector>

#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/controls/ControlDeclarations.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class NoteForm : public gui::Form {
public:
    static constexpr int kLineCount = 4;

    struct Parts {
        gui::Image* background;
        FontText* titleText;
        std::vector<FontText*> noteTexts;
        gui::Button* sureButton;
    };
    using Layer = LayoutAdapter<Parts>;

    using Form::Form;

    bool init() override;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

private:
    void onSureBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    Parts m_parts{};
};
