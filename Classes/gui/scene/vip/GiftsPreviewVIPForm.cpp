/*
 * Builds a framed window with a title picture and a scrolling list, then fills that list from the
 * bag of rewards handed to update, one row for each element. init has to succeed first, because
 * update puts its rows into the list that init creates.
 */
#include "Classes/gui/scene/vip/GiftsPreviewVIPForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/GiftsPreviewVIPItem.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kFrameSize{366, 452};
constexpr Size kInnerSize{342, 430};
// The list shows whole rows only, each a slot and the list's gap under it; the others scroll into sight.
constexpr int kRowsInView = 3;
// A slot of 105 and a gap of 4 make 109 a row, so three rows give a list 327 high.
constexpr float kRowPitch = 105 + 4;
constexpr Size kListSize{300, kRowsInView* kRowPitch};
constexpr float kTitleBelowTop = 22;
constexpr float kListHeight = 0.48f;

}  // namespace

bool GiftsPreviewVIPForm::init() {
    if (!Form::init()) return false;
    setEnable(true);
    auto* frame = addPanel(this, "all_di6_", kAllPieces, kFrameSize, centreOf(this).z(1));
    frame->scale(windowFitScale());
    addPanel(frame, "all_di7_", kHollowPieces, kInnerSize, centreOf(frame));
    addImage(frame, "pay_yulan.png",
             at(kFrameSize.width / 2, kFrameSize.height - kTitleBelowTop).anchor(kTop));
    m_list = add<gui::ScrollTreeView>(frame, at(frame, 0.5f, kListHeight), kListSize);
    return true;
}

void GiftsPreviewVIPForm::update(const Json::Value& bag) {
    // The form keeps its own copy, and the loop below walks that copy.
    m_bag = bag;
    for (const Json::Value& entry : json::at(m_bag, "itemList")) {
        auto* row = createInst<GiftsPreviewVIPItem>(getRoot());
        m_list->addItem(row);
        row->setItem(entry);
    }
}

bool GiftsPreviewVIPForm::onTouchEnded(engine::Touch*) {
    dispose();
    return true;
}
