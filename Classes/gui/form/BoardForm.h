// What the wooden and the chained frame share: a board that comes down from above the window, takes no
// touches until it has arrived, and goes back up when its close button is pressed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/form/Frame.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class BoardForm : public gui::Form {
public:
    using Layer = LayoutAdapter<FrameParts>;
    using Form::Form;

    /// The board has arrived. An override calls this first.
    virtual void entry() { m_bTouchEnabled = true; }
    /// Takes the board away and then calls `onGone`: `ExitWithAction({this, &ShipyardForm::openDeploy})`.
    virtual void ExitWithAction(engine::Callback<> onGone) = 0;
    /// The board has left after a press of the close button; closes the form.
    virtual void Exit();
    virtual void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    /// Shows the picture with its left edge where the last one's was.
    void setTitleImg(const std::string& picture);

    FrameParts frameParts() const { return {m_board, m_titleImg, m_exitBtn}; }
    /// In the window's points: what the board hides of the forms below it.
    virtual engine::Rect hiddenBehind() const { return m_board ? m_board->worldBox() : engine::Rect{}; }
    void layout(Layer& layer) const { layer.fit(frameParts()); }

protected:
    void addExitAndTitle();

    /// The parent of all the form's widgets, so that they slide with it.
    gui::SpliceImageWith9* m_board = nullptr;
    gui::Image* m_titleImg = nullptr;
    gui::Button* m_exitBtn = nullptr;
};

/// For each of the visible forms of a screen, the lowest first, what the boards above it hide of it, in the
/// window's points: the largest of their covers.
std::vector<engine::Rect> hiddenByBoardsAbove(std::span<const gui::Form* const> lowestFirst);
