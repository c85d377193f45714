/*
 * Lays out nine cards and runs their turning between the player's taps and the server's replies. A
 * tap stores the card's position and sends a request; the reply sets the count, puts the prize on
 * that card and turns it. When a turn ends, the card posts a notification, and if no flips are
 * left, flipFinish turns the remaining cards greyed. The map m_cards ties these steps together: it
 * holds the cards not yet opened, and a card is taken out once its own prize is shown.
 */
#include "Classes/gui/scene/daily/LoginRewardForm.h"

#include "Classes/entity/LoginReward.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/daily/LoginRewardItem.h"
#include "engine/base/NotificationCenter.h"

namespace {

constexpr Size kPanelSize{580, 634};
constexpr Size kInnerSize{560, 614};
constexpr float kFirstColumn = 0.19f;
// The pitch less the card's 152 leaves 28 between columns, and the row pitch of 155 leaves 3
// between rows.
constexpr float kColumnPitch = 180;
constexpr float kTopRow = 420;
constexpr float kRowPitch = 155;
constexpr float kTextsX = 0.25f;

/// Where the header's rows stand, as fractions of the panel's height.
constexpr float kDaysRow = 0.93f;
constexpr float kFlipsRow = 0.88f;
constexpr float kHintRow = 0.83f;

int flipsLeftOfPlayer() {
    return thePlayer().queryInt("lastFCount", 0);
}

}  // namespace

LoginRewardForm::LoginRewardForm(gui::Root* root) : Form(root) {
    listen(GBE_LOGIN_REWARD_FLIPPED, &LoginRewardForm::onFlipSucc);
    // The callback captures this, so the destructor must take the observer out before the form is
    // gone.
    engine::NotificationCenter::instance().addObserver(
        this, [this](engine::Object*) { flipFinish(); }, LoginRewardItem::kFlipFinished);
}

LoginRewardForm::~LoginRewardForm() {
    engine::NotificationCenter::instance().removeObserver(this, LoginRewardItem::kFlipFinished);
}

bool LoginRewardForm::init() {
    if (!Form::init()) return false;
    m_panel = addPanel(this, "all_di6_", kAllPieces, kPanelSize, onScreenY(0, 0, ALIGN_CENTER));
    addPanel(m_panel, "all_di7_", kHollowPieces, kInnerSize, centreOf(m_panel));
    buildHeader();
    buildCards();
    return true;
}

void LoginRewardForm::buildHeader() {
    addImage(m_panel, "login_biaoti.png", at(m_panel, 0.13f, 0.88f));
    addButton(m_panel, "login_cha.png", at(m_panel, 0.94f, 0.95f), this, &LoginRewardForm::onCloseClicked);

    // Each row is its words, the number in red and its unit, one after the other.
    auto* days =
        addText(m_panel, tr("login22"), {"green_1", 28}, at(m_panel, kTextsX, kDaysRow).anchor(kLeft));
    auto* dayCount = addText(m_panel, std::to_string(thePlayer().queryInt("loginDCount", 0)), {"red_1", 34},
                             rightOf(days, 0));
    addText(m_panel, tr("item381"), {"green_1", 28}, rightOf(dayCount, 0));

    m_flipsLabel =
        addText(m_panel, tr("login23"), {"brown_1", 24}, at(m_panel, kTextsX, kFlipsRow).anchor(kLeft));
    m_flipsCountLabel =
        addText(m_panel, std::to_string(flipsLeftOfPlayer()), {"red_1", 24}, rightOf(m_flipsLabel, 3));
    // Placed once: the count may grow narrower, and the unit stays.
    addText(m_panel, tr("login25"), {"brown_1", 24}, rightOf(m_flipsCountLabel, 5));
    addText(m_panel, tr("login24"), {"brown_1", 24}, at(m_panel, kTextsX, kHintRow).anchor(kLeft));
}

void LoginRewardForm::buildCards() {
    const float left = kFirstColumn * kPanelSize.width;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Positions run row by row from the top left, and the server's replies use the same
            // numbers. Position 5 is row 1, column 2: x is 110.2 + 360 = 470.2 and y is 420 - 155
            // = 265.
            const int pos = kColumns * row + column;
            auto* card =
                add<LoginRewardItem>(m_panel, at(left + kColumnPitch * column, kTopRow - kRowPitch * row));
            card->bindEvtClick(this, &LoginRewardForm::onClicked);
            card->m_pos = pos;
            m_cards[pos] = card;
        }
    }
}

void LoginRewardForm::onEnter() {
    Form::onEnter();
    // Shows the prizes already won face up, without a turn. Each such card leaves m_cards, so a
    // repeated position, or a second onEnter, finds nothing and does not add a second icon and
    // count to the face.
    for (const FlipReward& reward : thePlayer().m_loginReward->m_cards) {
        const auto card = m_cards.find(reward.pos);
        if (card == m_cards.end()) continue;
        card->second->setValue(reward.itemID, reward.type, reward.count, true);
        m_cards.erase(card);
    }
}

std::string LoginRewardForm::getLevel(int quality) {
    static const std::map<int, std::string> kGrades{{1, "D"}, {2, "C"}, {3, "B"}, {4, "A"}, {5, "S"}};
    const auto grade = kGrades.find(quality);
    return grade == kGrades.end() ? "" : grade->second;
}

void LoginRewardForm::onClicked(BaseObject* sender, const vek::EventArg&) {
    // Before the first reply m_flipsLeft is -1 and does not block, so the player's own count
    // decides; after it, either count at 0 stops the tap.
    if (m_flipsLeft == 0 || flipsLeftOfPlayer() == 0) return;
    if (thePlayer().m_warehouse->getFreeCellCount() <= 0) return gui::showTipID("login20");
    // onFlipSucc finds the card to turn through this position, not through one in the reply.
    m_pendingPos = static_cast<LoginRewardItem*>(sender)->m_pos;
    thePlayer().m_loginReward->requestFlip(std::to_string(m_pendingPos));
}

void LoginRewardForm::onFlipSucc(const GBEventArg& arg) {
    const Json::Value& reply = arg.json();
    // With a full bag neither the count nor any card changes, so the same card can be tapped
    // again.
    if (json::asInt(reply, "kitbagFull") == 1) return gui::showTipID("quest02");
    const Json::Value& won = json::at(reply, "lFRBean");
    if (json::asInt(reply, "succ") == 1) {
        const std::string quality = json::asString(tables().item(), json::asString(won, "itemID"), "quality");
        // A quality that is not a number becomes 0 in atoi, for which getLevel gives an empty
        // grade.
        const std::string grade = getLevel(std::atoi(quality.c_str()));
        gui::showTipID("login22", {{"*tag1*", {grade, "green_1"}}, {"*tag2*", {grade, "green_1"}}});
    }

    m_flipsLeft = json::asInt(reply, "lastFCount");
    m_flipsCountLabel->setText(std::to_string(m_flipsLeft));
    // Written back to the player's data because flipsLeftOfPlayer reads it, both for the next tap
    // and for the question on closing.
    thePlayer().m_json["lastFCount"] = m_flipsLeft;

    // On the last flip the reply also tells what the other cards held. They are filled face down
    // here and turned only when the chosen card has finished, in flipFinish.
    if (m_flipsLeft == 0) {
        for (const Json::Value& reward : json::at(reply, "lFRList")) {
            const auto card = m_cards.find(json::asInt(reward, "pos"));
            if (card == m_cards.end()) continue;
            card->second->setValue(json::asString(reward, "itemID"), json::asInt(reward, "type"),
                                   json::asInt(reward, "count"), false);
        }
    }
    const auto card = m_cards.find(m_pendingPos);
    if (card == m_cards.end()) return;
    card->second->setValue(json::asString(won, "itemID"), json::asInt(won, "type"), json::asInt(won, "count"),
                           false);
    card->second->setFlip(false);
    // Taken out at once, while the card is still turning, so that flipFinish does not turn it a
    // second time.
    m_cards.erase(card);
    thePlayer().m_loginReward->insertValue(won);
}

// Runs at the end of a turn but acts only after the last one; while flips are left, the other
// cards stay as they are.
void LoginRewardForm::flipFinish() {
    if (m_flipsLeft != 0) return;
    // Must come before the loop: each greyed card posts the same notification when its turn ends,
    // which would otherwise start the turns of all the remaining cards again.
    engine::NotificationCenter::instance().removeObserver(this, LoginRewardItem::kFlipFinished);
    for (const auto& [pos, card] : m_cards) card->setFlip(true);
}

void LoginRewardForm::onCloseClicked() {
    // Asks only while the player still has flips to lose. The player's count is used because
    // m_flipsLeft is -1 until a reply has come.
    if (flipsLeftOfPlayer() < 1) {
        dispose();
        return;
    }
    gui::showMessageBoxID("login19", AlertHandler::onYes(this, [this] { dispose(); }), MT_YESNO);
}
