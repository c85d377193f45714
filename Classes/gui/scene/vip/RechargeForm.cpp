/*
 * Offers the ways to pay as a tree of channel rows beside a panel that changes with the chosen
 * channel. init adds the channels, hangs the carriers under the phone channel and lets Update
 * bring the tree into line with the form's state. That state is one open flag a channel, the
 * current channel and the text of the current carrier. A click on a channel changes the state and
 * calls Update; a click on a carrier moves the highlight and tells the panel.
 */
#include "Classes/gui/scene/vip/RechargeForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/vip/RechargePanel.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr int kPieces = 1027;
constexpr Size kBackSize{926, 566};
constexpr Size kChannelBackSize{244, 562};
constexpr Size kTreeSize{234, 550};
constexpr float kBackY = 305;
constexpr float kArrowInset = 10;
// The arrow is turned by this angle while its channel is closed and stands at 0 while it is open.
constexpr float kClosedArrow = -90;
constexpr float kLabelX = 85;

// The position in this array is the channel's number, which init compares with the RECHARGE_PANEL_
// values, so the order matters.
constexpr const char* kChannelIcons[] = {"pay_card.png", "pay_shouji.png", "pay_online.png"};
constexpr const char* kCarrierKeys[] = {"testType10", "testType11", "testType12"};
/// Only the phone-card channel has rows under it.
constexpr int kPhoneChannel = RECHARGE_PANEL_PHONE;

constexpr char kChannelFrame[] = "quest_weijihuo.png";
constexpr char kCarrierFrame[] = "quest_weixuanzhong.png";
constexpr char kHighlightFrame[] = "quest_xuanzhong.png";

}  // namespace

// The rows

bool RechargeItem::init() {
    // The base class comes first, as the arrow is placed by the button's size.
    if (!Button::init()) return false;
    const Size size = getContentSize();
    m_arrowImg = addImage(this, "quest_zhankaijiantou.png", unplaced());
    // The arrow can be placed only once its own width is known. On a row 230 wide, an arrow 20
    // wide gets x 230 - 10 - 10 = 210.
    m_arrowImg->setPosition(
        {size.width - m_arrowImg->getContentSize().width / 2 - kArrowInset, size.height / 2});
    m_arrowImg->setRotation(kClosedArrow);
    return true;
}

void RechargeItem::setIcon(const std::string& picture) {
    addImage(this, picture, centreOf(this));
}

void RechargeItem::setClick(bool highlighted) {
    setDisplayFrame(utils::getPicture(highlighted ? kHighlightFrame : kChannelFrame));
}

RechargValue::RechargValue(gui::Root* root) : Button(root, utils::getPicture(kCarrierFrame)) {}

bool RechargValue::init() {
    if (!Button::init()) return false;
    m_valueLabel =
        addText(this, "", "white_3", at(kLabelX, getContentSize().height / 2).anchor(kLeft).exact());
    return true;
}

void RechargValue::setItem(const std::string& text) {
    // Kept beside the label, because the form finds the current carrier by comparing this text.
    m_itemText = text;
    m_valueLabel->setText(text);
}

void RechargValue::setClick(bool highlighted) {
    m_highlighted = highlighted;
    setDisplayFrame(utils::getPicture(highlighted ? kHighlightFrame : kCarrierFrame));
}

// The form

bool RechargeForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("pay_zhifubiaoti.png");
    auto* back =
        addPanel(m_board, "all_di1_", kPieces, kBackSize, at(m_board->getContentSize().width / 2, kBackY));
    auto* channels = addPanel(back, "all_di10_", kPieces, kChannelBackSize,
                              at(kBackSize.width * 0.14f - 3, kBackSize.height / 2));
    m_rechargePanel =
        add<RechargePanel>(back, at(kBackSize.width * 0.63f + 2, kBackSize.height / 2 - 2).anchor(kCentre));
    m_channelTree = add<gui::ScrollTreeView>(channels, centreOf(channels).exact(), kTreeSize);
    for (int channel = 0; channel < std::ssize(kChannelIcons); ++channel) {
        auto* row = createInst<RechargeItem>(getRoot(), utils::getPicture(kChannelFrame));
        row->setIcon(kChannelIcons[channel]);
        m_channelTree->addItem(row);
        row->bindEvtClick(this, &RechargeForm::onItemClicked);
        if (channel == RECHARGE_PANEL_CARD) m_rechargePanel->setPanelType(RECHARGE_PANEL_CARD);
    }
    // The carriers hang under a channel row, so the channels have to be in the tree by now.
    onUpdateList();
    Update();
    return true;
}

void RechargeForm::onUpdateList() {
    for (const char* key : kCarrierKeys) {
        auto* row = createInst<RechargValue>(getRoot());
        row->setItem(tr(key));
        row->bindEvtClick(this, &RechargeForm::onChildClicked);
        m_channelTree->addItem(kPhoneChannel, row);
    }
}

// Returns a reference, so that the click handler can flip the flag in place. A channel other than
// card and phone shares the online flag.
bool& RechargeForm::openFlag(int channel) {
    switch (channel) {
        case RECHARGE_PANEL_CARD: return m_cardOpen;
        case RECHARGE_PANEL_PHONE: return m_phoneOpen;
        default: return m_onlineOpen;
    }
}

void RechargeForm::initChildClick() {
    for (const auto& parent : m_channelTree->findParents()) {
        // The cast holds because onUpdateList puts nothing but RechargValue rows under a channel.
        for (const auto& child : m_channelTree->findChilds(parent.get()))
            static_cast<RechargValue*>(child.get())->setClick(false);
    }
}

// Works from the stored state alone: it closes each channel and turns its arrow back, then opens
// the one that holds the current carrier, provided that some flag is open.
void RechargeForm::Update() {
    initChildClick();
    const bool anyOpen = m_cardOpen || m_phoneOpen || m_onlineOpen;
    for (const auto& parent : m_channelTree->findParents()) {
        auto* row = static_cast<RechargeItem*>(parent.get());
        m_channelTree->setChildsVisit(row, false);
        row->arrow()->setRotation(kClosedArrow);
        for (const auto& child : m_channelTree->findChilds(row)) {
            auto* carrier = static_cast<RechargValue*>(child.get());
            // Carriers are matched by text, so those under one channel need different texts; the
            // first match ends the search.
            if (carrier->itemText() == m_curValueText && anyOpen) {
                m_channelTree->setChildsVisit(row, true);
                row->arrow()->setRotation(0);
                carrier->setClick(true);
                break;
            }
        }
    }
}

// Take the phone channel while it is closed: its first carrier becomes the current one, the flag
// turns true, the highlight leaves the channel, and Update opens the rows and highlights that
// carrier. A second click turns the flag false, so the channel keeps its highlight and Update
// folds the rows away.
void RechargeForm::onItemClicked(BaseObject* sender, const vek::EventArg&) {
    const auto parents = m_channelTree->findParents();
    if (parents.empty()) return;
    auto* clicked = static_cast<RechargeItem*>(sender);
    for (const auto& parent : parents) static_cast<RechargeItem*>(parent.get())->setClick(false);
    clicked->setClick(true);
    const int channel = m_channelTree->findItem(clicked);
    // A channel without rows under it has nothing to unfold, so its click leaves the flags and the
    // current channel as they are and goes on to switch the panel.
    if (const auto children = m_channelTree->findChilds(channel); !children.empty()) {
        m_curValueText = static_cast<RechargValue*>(children.front().get())->itemText();
        bool& open = openFlag(channel);
        open = !open;
        // onChildClicked looks its carrier up under this channel.
        m_curChannel = channel;
    }
    if (m_phoneOpen) clicked->setClick(false);
    // Has to follow the changes above, since it reads the flags and the carrier's text.
    Update();
    m_rechargePanel->setPanelType(channel);
}

void RechargeForm::onChildClicked(BaseObject* sender, const vek::EventArg&) {
    // Takes the highlight off the former carrier, so that just the clicked one carries it.
    initChildClick();
    auto* carrier = static_cast<RechargValue*>(sender);
    carrier->setClick(true);
    m_rechargePanel->setMoblieType(m_channelTree->GetItem(m_curChannel, carrier));
}
