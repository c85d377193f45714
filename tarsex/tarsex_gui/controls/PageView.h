// Items in pages of columns and rows, side by side; a swipe turns the page.
#pragma once

#include "tarsex/tarsex_gui/controls/Container.h"

namespace gui {

struct ChangePageEventArg : vek::EventArg {
    int getPageIndex() const { return pageIndex; }
    void setPageIndex(int index) { pageIndex = index; }
    int getLastPageIndex() const { return lastPageIndex; }
    void setLastPageIndex(int index) { lastPageIndex = index; }

    int pageIndex = 0;      // the page shown now
    int lastPageIndex = 0;  // the page shown before
};

// `flag` is the picture of the current page's mark; see showPageFlag().
class PageView : public Container {
public:
    PageView(Root* root, PictureSource flag, int cols, int rows, float width, float height, int spaceX,
             int spaceY);
    // As large as its background.
    PageView(Root* root, PictureSource background, PictureSource flag, int cols, int rows, int spaceX,
             int spaceY);
    PageView(Root* root, PictureSource background, PictureSource flag, int cols, int rows, float width,
             float height, int spaceX, int spaceY);
    bool init() override;

    // Both take the page's width from that of the last item.
    using Container::setItems;
    void setItems(Items items) override;
    void addItem(Widget* item) override;
    using Container::sort;
    void sort(const Compare& compare, int first, int count) override;
    void refreshView() override;
    // Keeps the page's width.
    void resetItemRank(int cols, int rows);

    int getCurPage() const { return m_iCurPage; }
    int getTargetPage() const { return m_iTargetPage; }
    int getLastPage() const { return m_iLastPage; }
    bool wasLastSwipeNext() const { return m_bLastSwipeNext; }
    int getPageIdx(int itemIndex) const;
    // The centre of an item of that size on the panel.
    engine::Vec2 getItemLocation(int index, engine::Size item) const;

    // At once and without the event. Ignored for a page that does not exist.
    void gotoPage(int page);
    // These glide, and fire the event on arriving.
    void moveToPage(int page);
    void movetoFirstPage();
    // For a view whose ends meet, from its page-change handler: a swipe past the first or the last page,
    // which left the page where it was, shows the page at the other end. Any other change of page stays.
    void wrapPastEnds(const ChangePageEventArg& arg);

    // One mark a page, when there are several.
    void showPageFlag(bool show);
    // Without a picture of their own, the other pages' marks are the current one's, darkened.
    void setDarkFlag(PictureSource flag) { m_darkFlag = std::move(flag); }
    void showBack(bool show);

    void bindEvtChangePage(auto* listener, auto handler) {
        m_evtChangePage.bind(listener, std::move(handler));
    }
    void unbindEvtChangePage(const engine::Trackable* listener, engine::MethodId handler) {
        m_evtChangePage.unbind(listener, handler);
    }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchFirstMoved(engine::Touch*) override { capture(); }
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    virtual void onUncaped() { moveToPage(m_iCurPage); }

    engine::Vec2 m_itemOffset;  // x to the right, y downwards
    engine::Vec2 m_flagOffset;
    bool m_bAlwaysFire = false;  // fire the event also after gliding back to the same page

private:
    void measurePage(const Widget& item);
    void buildFlags();
    void hightLightFlag();
    void fireChangeMsg();

    PictureSource m_background;
    PictureSource m_lightFlag;
    PictureSource m_darkFlag;
    int m_iCols;
    int m_iRows;
    int m_iSpaceX;
    int m_iSpaceY;
    int m_iCurPage = 0;
    int m_iTargetPage = 0;
    int m_iLastPage = 0;
    float m_fPageWidth = 0;
    bool m_bShowFlag = false;
    bool m_bLastSwipeNext = false;
    Widget* m_pBack = nullptr;
    std::vector<Widget*> m_flags;
    vek::Event<ChangePageEventArg> m_evtChangePage{this};
};

}  // namespace gui
