// A two-level list in one column, dragged up and down. Hiding a parent's children folds them away.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// Hidden rows take no room: the list is laid out afresh every frame.
class ScrollTreeView : public Widget {
public:
    using Rows = std::vector<engine::Ptr<Widget>>;

    ScrollTreeView(Root* root, engine::Size viewSize);
    bool init() override;

    // False for null, or when there is no such parent.
    bool addItem(Widget* parent);
    bool addItem(const Widget* parent, Widget* child) { return addItem(findItem(parent), child); }
    bool addItem(int parentIndex, Widget* child);

    // Null, an empty list or -1 for what is not there.
    Widget* findItem(int parentIndex) const;
    int findItem(const Widget* parent) const;
    Widget* findItem(int parentIndex, int childIndex) const;
    Widget* findItem(const Widget* parent, int childIndex) const {
        return findItem(findItem(parent), childIndex);
    }
    Rows findParents() const;
    Rows findChilds(int parentIndex) const;
    Rows findChilds(const Widget* parent) const { return findChilds(findItem(parent)); }
    // The child's index; 0 when the parent has no children.
    int GetItem(int parentIndex, const Widget* child) const;

    // Unfolds or folds a parent.
    void setChildsVisit(int parentIndex, bool visible);
    void setChildsVisit(const Widget* parent, bool visible) { setChildsVisit(findItem(parent), visible); }

    // A parent's children, a parent with its children, one child, and everything.
    void removeItems(int parentIndex);
    void removeItem(int parentIndex);
    void removeItem(int parentIndex, int childIndex);
    void removeAllItem();

    // Lays the rows out.
    void updateDraw();
    // Also springs the list into range.
    void updateView();
    void moveToBottom(bool animated);
    Widget* getPanel() const { return m_pPanel; }

    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchFirstMoved(engine::Touch*) override { capture(); }
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }
    void visit() override;

    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iPadX = 4;  // added to a row's width
    int m_iGapY = 4;  // added to a row's height

private:
    struct Branch {
        engine::Ptr<Widget> parent;
        Rows children;
    };

    bool hasParent(int index) const { return index >= 0 && index < std::ssize(m_branches); }
    int rowHeight(const Widget& row) const;
    float endOfList() const;
    void springTo(float top);

    engine::Size m_viewSize;
    std::vector<Branch> m_branches;
    Widget* m_pPanel = nullptr;
};

}  // namespace gui
