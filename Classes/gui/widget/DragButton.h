// A picture that tells a tap from a drag by itself. It never moves: its owner follows the drag.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

/// A drag is reported through the widget's first-moved and moved events, and then through the move end.
class DragButton : public gui::Widget {
public:
    DragButton(gui::Root* root, std::string normalPicture, std::string clickPicture);

    bool init() override;

    /// The look of a selected button. A tap or a drag shows it, and only the owner hides it again.
    virtual void setClickFrame(bool shown);
    bool isClickFrameShown() const { return m_clickImage->isVisible(); }

    /// A button that is not live lets touches through.
    void setLive(bool live) { clickTarget = moveReceiver = live; }

    void bindEvtClick(auto* listener, auto handler) { m_evtClick.bind(listener, std::move(handler)); }
    void bindEvtMoveEnd(auto* listener, auto handler) { m_evtMoveEnd.bind(listener, std::move(handler)); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchFirstMoved(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    /// What the button stands for, such as a teammate's id.
    std::string m_itemId;

private:
    vek::Event<gui::UIEventTouchArg> m_evtClick{this};
    vek::Event<gui::UIEventTouchArg> m_evtMoveEnd{this};
    std::string m_normalPicture;
    std::string m_clickPicture;
    gui::Image* m_clickImage = nullptr;
    engine::Vec2 m_startPoint;
    bool m_tapPending = false;  ///< The touch has not become a drag yet.
};
