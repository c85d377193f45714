/*
 * Rebuilds the whole list from the player's "giftList", first in init and then whenever
 * GBE_FRIEND_GIFT_OPENED arrives. Rows are made, filled, topped up with empty ones to
 * kLeastReportRows, sorted and striped. A tap on a row's button only sends the gift's id; the row
 * shows the outcome after the next rebuild.
 */
#include "Classes/gui/scene/friends/GiftReportForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/GiftReportItem.h"
#include "Classes/gui/scene/friends/ReportRows.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace {

constexpr Vec2 kListAt{474, 262};

}  // namespace

// The times are ages, so the smaller is the newer: 50, 0 and 20 sort as 20, 50, 0. Two empty rows
// compare false both ways, as a sort requires.
bool compareReportTime(const GiftReportItem* a, const GiftReportItem* b) {
    return a->receiveTime() != 0 && (b->receiveTime() == 0 || a->receiveTime() < b->receiveTime());
}

bool GiftReportForm::init() {
    Form::init();
    m_layout = gui::loadLayout(this, "gift_report");
    m_layout.get<gui::Button>("exitBtn")->bindEvtClick(this, &GiftReportForm::onExitBtnClicked);
    m_giftList = addReportRows(m_layout.get("backFrame"), at(kListAt));
    update();
    listen(GBE_FRIEND_GIFT_OPENED, [this] { update(); });
    return true;
}

GiftReportItem* GiftReportForm::makeRow() {
    auto* row = createInst<GiftReportItem>(getRoot(), kLightStripe);
    row->nameText()->bindEvtClick(this, [] {});  // a name only reads
    row->openButton()->bindEvtClick(this, &GiftReportForm::onOpenBtnClicked);
    return row;
}

void GiftReportForm::update() {
    const Json::Value& gifts = json::at(thePlayer().m_json, "giftList");
    std::vector<GiftReportItem*> rows;
    for (const Json::Value& gift : gifts) rows.emplace_back(makeRow())->setItem(gift);
    while (std::ssize(rows) < kLeastReportRows) rows.push_back(makeRow());
    m_giftList->clear();
    m_giftList->setItems(rows);
    m_giftList->sortAs<GiftReportItem>(compareReportTime);
    // After the sort, so that the stripes follow the final order.
    stripeRows(*m_giftList);
}

void GiftReportForm::onOpenBtnClicked(BaseObject* sender, const vek::EventArg&) {
    // The sender is the button alone, so its row is looked up to learn the gift's id.
    for (const GiftReportItem* row : m_giftList->itemsAs<GiftReportItem>()) {
        if (row->openButton() == sender) return thePlayer().sendOpenFriendGift(row->giftID());
    }
}

void GiftReportForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
