// The frame of most full-screen forms: a large wooden board with a title and a close button.
#pragma once

#include "Classes/gui/form/BoardForm.h"

/// A subclass's init() calls this one, then setTitleImg(), and builds its widgets on `m_board`.
class WoodForm : public BoardForm {
public:
    static constexpr engine::Size kBoardSize{970, 646};

    using BoardForm::BoardForm;

    /// Builds the frame and starts the slide.
    bool init() override;

    virtual void entryWithAction(engine::Callback<> onArrived);
    /// A board in its place, its top at the window's, fills the window with its frame and planks round it.
    engine::Rect hiddenBehind() const override;
    void ExitWithAction(engine::Callback<> onGone) override;
};
