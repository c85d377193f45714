// A window on a large container of any content, dragged freely, with a glide and a rubber band. It does not
// clip.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// The content offset is the container's position: (0, 0) shows its bottom-left corner, and the rest is
// negative.
class GxScrollView : public Widget {
public:
    enum Direction { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    GxScrollView(Root* root, engine::Size viewSize, engine::Size contentSize);
    bool init() override;

    void setViewSize(engine::Size size);
    // Removes all children first.
    void setContainer(Widget* container);
    Widget* getContainer() const { return m_pContainer; }

    engine::Vec2 getContentOffset() const { return m_pContainer->getPosition(); }
    engine::Vec2 maxContainerOffset() const { return {}; }
    engine::Vec2 minContainerOffset() const;
    void setContentOffset(engine::Vec2 offset, bool animated);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds);
    // Brings the offset back into range.
    void relocateContainer(bool animated);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    // Told of every change of the offset.
    engine::Callback<GxScrollView*> m_pDelegate;
    Direction m_iDirection = VERTICAL;
    // Whether the content may overshoot its range by a tenth of the view.
    bool m_bBounceable = true;

private:
    void deaccelerateScrolling();
    void performedAnimatedScroll();
    void stoppedAnimatedScroll();
    engine::Vec2 alongDirection(engine::Vec2 move) const;
    engine::Vec2 carryInto(engine::Vec2 move, engine::Vec2 lowest, engine::Vec2 highest);

    engine::Size m_viewSize;
    engine::Size m_contentSize;
    engine::Ptr<Widget> m_pContainer;
    engine::Vec2 m_minInset;
    engine::Vec2 m_maxInset;
    engine::Vec2 m_scrollDistance;
    engine::Vec2 m_touchPoint;
    bool m_bDragging = false;
};

}  // namespace gui
