/*
 * Lays out the board shared by the VIP pages and moves from one page to another. A derived page
 * calls buildPage first, then adds its buttons, passing each a function made by turnAtOnce or
 * turnAfterSlide. Both store the next opener in m_next and end in openNext, which deletes this
 * page before it opens the other.
 */
#include "Classes/gui/scene/vip/VipPage.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/CurVIPText.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr int kListPieces = 1034;
constexpr Size kListBackSize{926, 506};
constexpr Size kListSize{924, 490};
constexpr int kRowIndent = 8;
constexpr float kTitleButtonGap = 35;
constexpr float kTitleButtonHeight = 0.945f;
constexpr float kCornerButtonX = 0.125f;
constexpr float kCornerButtonY = 0.063f;
constexpr float kHeaderX = 0.25f;
constexpr float kHeaderY = 0.065f;

}  // namespace

void VipPage::buildPage(const std::string& titlePicture) {
    setTitleImg(titlePicture);
    addPanel(m_board, "all_di16_", kListPieces, kListBackSize, centreOf(m_board));
    m_list = add<gui::ScrollTreeView>(m_board, centreOf(m_board), kListSize);
    m_list->m_iLeft = kRowIndent;
    m_header = add<CurVIPText>(m_board, at(m_board, kHeaderX, kHeaderY).anchor(kLeft));
}

gui::Button* VipPage::addCornerButton(const std::string& picture, std::function<void()> turn) {
    return addButton(m_board, picture, at(m_board, kCornerButtonX, kCornerButtonY), this,
                     [turn = std::move(turn)](BaseObject*, const vek::EventArg& arg) {
                         // Marked before the turn, because the turn may delete the page that owns
                         // this button.
                         arg.handled = true;
                         turn();
                     });
}

gui::Button* VipPage::addTitleButton(const std::string& picture, std::function<void()> turn) {
    // The title must be set by now, as its right edge is the starting point: a title ending at x
    // 300 puts the button's left edge at 335.
    const Rect title = m_titleImg->boundingBox();
    const float y = m_board->getContentSize().height * kTitleButtonHeight;
    return addButton(m_board, picture, at(title.minX() + title.size.width + kTitleButtonGap, y).anchor(kLeft),
                     this, [turn = std::move(turn)](BaseObject*, const vek::EventArg& arg) {
                         arg.handled = true;
                         turn();
                     });
}

std::function<void()> VipPage::turnAtOnce(std::function<void()> open) {
    return [this, open = std::move(open)] {
        m_next = open;
        openNext();
    };
}

std::function<void()> VipPage::turnAfterSlide(std::function<void()> open) {
    return [this, open = std::move(open)] {
        // Stored as a member because the callback at the end of the slide, openNext, takes no
        // arguments.
        m_next = open;
        // Touches are shut off during the slide, so that a second one cannot start another turn.
        m_bTouchEnabled = false;
        ExitWithAction({this, &VipPage::openNext});
    };
}

void VipPage::openNext() {
    // Moved to a local so that the opener outlives the page; no member may be used after
    // deleteForm.
    const std::function<void()> next = std::move(m_next);
    getRoot()->deleteForm(this);
    if (next) next();
}
