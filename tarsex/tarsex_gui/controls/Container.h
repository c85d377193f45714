// The base of the list widgets: an ordered list of items, a panel to lay them out on, and a clipped view.
#pragma once

#include <functional>
#include <vector>

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

enum ClipMode : int {
    CLIP_VIEW = 0,
    CLIP_NONE = 1,
    CLIP_VERTICALLY = 2,    // only above and below the view
    CLIP_HORIZONTALLY = 3,  // only left and right of it
};

// The list holds its items. Every change to it is followed by refreshView(), which puts them on the panel
// afresh and so ends their actions and timers.
class Container : public Widget {
public:
    using Items = std::vector<engine::Ptr<Widget>>;
    // True when the first goes before the second.
    using Compare = std::function<bool(Widget*, Widget*)>;

    Container(Root* root, float width, float height);
    bool init() override;

    virtual void setItems(Items items);
    // From any range of widget pointers.
    template <class Range>
    void setItems(const Range& items) {
        setItems(Items(std::begin(items), std::end(items)));
    }
    // Ignores null.
    virtual void addItem(Widget* item);
    void insertItem(Widget* item, int index);
    void removeItem(Widget* item);
    void clear();

    // Items that compare equal keep their order.
    void sort(const Compare& compare);
    virtual void sort(const Compare& compare, int first, int count);
    // For a list whose items are all of class T; `compare` takes two T*.
    template <class T, class Function>
    void sortAs(Function compare) {
        sort([&compare](Widget* a, Widget* b) { return compare(static_cast<T*>(a), static_cast<T*>(b)); });
    }

    const Items& getItems() const { return m_items; }
    // Null outside the list, or for an item of another class.
    template <class T = Widget>
    T* itemAt(int index) const {
        return index >= 0 && index < itemNum() ? dynamic_cast<T*>(m_items[index].get()) : nullptr;
    }
    template <class T>
    std::vector<T*> itemsAs() const {
        std::vector<T*> items;
        for (Widget* item : m_items) {
            if (auto* typed = dynamic_cast<T*>(item)) items.push_back(typed);
        }
        return items;
    }
    // -1 for a widget that is not in the list.
    int getIndex(const Widget* item) const;
    int itemNum() const { return static_cast<int>(m_items.size()); }
    int itemVisibleNum() const;

    virtual void refreshView() {}
    Widget* getPanel() const { return m_pPanel; }

    // The product of the scales of the widget's ancestors.
    static float getParentScale(const Widget* widget) { return getParentScaleX(widget); }
    static float getParentScaleX(const Widget* widget);
    static float getParentScaleY(const Widget* widget);

    // Fired for every move of a touch that reaches the container.
    void bindEvtMove(auto* listener, auto handler) { m_evtMove.bind(listener, std::move(handler)); }

    void onTouchMoved(engine::Touch* touch) override;
    void visit() override;

    int m_iClipMode = CLIP_VIEW;

protected:
    static constexpr float kGlideSeconds = 0.2f;

    // Gives the container the view's size and nothing to draw but `background`, stretched over that.
    // Returns the background's widget, if there is one.
    Widget* setUpView(const PictureSource& background, int zOrder);
    void sortRange(const Compare& compare, int first, int count);

    Items m_items;
    Widget* m_pPanel = nullptr;
    float m_fWidth;
    float m_fHeight;

private:
    engine::Rect clipBox() const;

    vek::Event<> m_evtMove{this};
};

}  // namespace gui
