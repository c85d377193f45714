// A grid of equally sized items that the player drags along one axis; it springs back into range.
#pragma once

#include "tarsex/tarsex_gui/controls/Container.h"

namespace gui {

enum ScrollDirection : int { SCROLL_VERTICAL = 0, SCROLL_HORIZONTAL = 1 };

// Where the panel comes to rest after a drag.
struct SCMoveArg : vek::EventArg {
    enum Position { AT_START = 0, IN_MIDDLE = 1, AT_END = 2 };
    Position position = AT_START;
};

// At which ends of the view content is cut off.
struct SCHideArg : vek::EventArg {
    enum Part { BEFORE_START = 0, AFTER_END = 1, BOTH_ENDS = 2, NEITHER_END = 3 };
    Part part = NEITHER_END;
};

struct SCRefreshItemArg : vek::EventArg {
    Widget* item = nullptr;
};

// Set the public fields before giving the items. All items are taken to be as large as the first.
class ScrollView : public Container {
public:
    // `lineCount` items stand in each row of a vertical list, or in each column of a horizontal one.
    ScrollView(Root* root, float width, float height, int lineCount);
    ScrollView(Root* root, PictureSource background, float width, float height, int lineCount);
    bool init() override;

    void refreshView() override;
    // Brings the item to the start of the view, as far as the content reaches.
    void moveToItem(int index);
    // The same at once, without the spring back into range: for what must be seen where it stands now.
    void showItem(int index);
    // Springs the panel into range.
    void panelMove();
    void fireHideMsg();

    void bindEvtOnPanelMove(auto* listener, auto handler) {
        m_evtPanelMove.bind(listener, std::move(handler));
    }
    void bindEvtOnHidePart(auto* listener, auto handler) { m_evtHidePart.bind(listener, std::move(handler)); }
    // Fired for each visible item just before it is placed.
    void bindEvtOnRefreshItem(auto* listener, auto handler) {
        m_evtRefreshItem.bind(listener, std::move(handler));
    }

    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchFirstMoved(engine::Touch*) override { capture(); }
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    virtual void onUncaped() { panelMove(); }

    float m_fGapX = 10;
    float m_fGapY = 10;
    // Added to the panel's resting place.
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    int m_iDirection = SCROLL_VERTICAL;

private:
    int countLines() const;
    void layOutRows(engine::Size cell);
    void layOutColumns(engine::Size cell);
    void announce(Widget* item);
    void restVertically();
    void restHorizontally();
    void springTo(engine::Vec2 place, SCMoveArg::Position position);
    void stay();
    void firePanelMove(SCMoveArg::Position position);

    PictureSource m_background;
    int m_iLineCount;
    float m_fContentWidth = 0;
    float m_fContentHeight = 0;
    vek::Event<SCMoveArg> m_evtPanelMove{this};
    vek::Event<SCHideArg> m_evtHidePart{this};
    vek::Event<SCRefreshItemArg> m_evtRefreshItem{this};
};

}  // namespace gui
