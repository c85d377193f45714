/*
 * Shows the rewards of a server reply as a scrolling list on a panel whose height follows the
 * number of rows. `init` counts the rows to size the panel and creates the empty list; `onCreate`
 * then builds the rows and hands them over, so it must run after `init`. Whether the reply comes
 * from a battle decides the title picture, the effect on the frame and what a tap does.
 */
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"
#include "Classes/gui/battle/ResultPanel.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kPanelSize{366, 452};
constexpr Size kInnerSize{342, 430};
constexpr Size kListSize{314, 338};
// The board is as tall as its rewards, up to the rows that the list shows at once; more scroll.
constexpr int kRowsInView = 3;
constexpr float kRowPitch = 110;
constexpr float kBattleTitleDrop = 42;
constexpr int kTaskItemType = 6;

struct Currency {
    const char* replyKey;
    const char* icon;
    const char* nameKey;
    const char* fontKey;
};

// White or yellow would be faint on the parchment of the rows: the currencies are written in its ink.
constexpr Currency kCurrencies[] = {
    {"earnCoin", "yinbi.png", "item89", kParchmentInk},
    {"earnMoney", "jinbi.png", "item88", kParchmentInk},
    {"earnPrestige", "shengwang.png", "item115", kParchmentInk},
};

// `setNum` comes after `setName` because it changes the style of the name too and then fits the
// name to its box again.
RewardItem* makeRow(gui::Root* root, const std::string& icon, const std::string& name, int count,
                    const std::string& fontKey) {
    auto* row = createInst<RewardItem>(root);
    row->setIcon(utils::getPicture(icon));
    row->setName(name);
    row->setNum(count, fontKey);
    return row;
}

// The reward itself holds only the id, type and count; the icon, the name and the ink come from
// the item table under "resID".
RewardItem* makeItemRow(gui::Root* root, const Json::Value& reward) {
    const Json::Value& item = json::at(tables().item(), json::asString(reward, "resID"));
    const std::string fontKey = inkOnParchment(item);
    RewardItem* row = makeRow(root, json::asString(item, "iconPath"), json::asString(item, "name"),
                              json::asInt(reward, "count"), fontKey);
    if (json::asInt(reward, "type") == kTaskItemType) row->setIsTask();
    return row;
}

// Must count by the same rule as `onCreate` adds rows: a currency only when its amount is not
// zero, and each entry of the item list. Otherwise the panel's height would not match its content.
int rowCount(const Json::Value& reply) {
    const int currencies = static_cast<int>(std::ranges::count_if(
        kCurrencies, [&](const Currency& currency) { return json::asInt(reply, currency.replyKey) != 0; }));
    return currencies + json::size(json::at(reply, "itemRewardList"));
}

}  // namespace

bool RewardForm::init() {
    if (!Form::init()) return false;
    animations().loadAnimations(ReadyForm::kAnimations);
    // An empty reply still gets the height of one row, and five rewards get that of three.
    const int rows = std::clamp(rowCount(m_rewardReply), 1, kRowsInView);
    // With one row, 2 * 110 = 220 is unused: the panel shrinks from 452 to 232 and the list from
    // 338 to 118. With three rows or more nothing is taken off.
    const float unused = (kRowsInView - rows) * kRowPitch;
    const auto shorter = [unused](Size size) { return Size{size.width, size.height - unused}; };
    const auto frame =
        ResultPanel::addTo(this, shorter(kPanelSize), shorter(kInnerSize),
                           followsBattle() ? "battle_jiangli.png" : "activity_jianglibiaoti.png");
    frame.panel->setZOrder(1);
    if (followsBattle()) {
        place(frame.titleImage, beside(frame.titleImage, 0, -kBattleTitleDrop));
    } else {
        frame.sparkle();
    }
    bindEvtTouchEnded(this, &RewardForm::onConfirmBtnClicked);

    // The list loses the same height as the panel, so the margins around it stay the same for any
    // number of rows.
    m_rewardList = add<gui::ScrollView>(frame.panel, centreOf(frame.panel).offset(0, -10).z(1),
                                        kListSize.width, shorter(kListSize).height, 1);
    m_rewardList->m_fOffsetX = -10;
    m_rewardList->clickTarget = false;
    showTapToContinue(this, *frame.panel);
    return true;
}

void RewardForm::onCreate() {
    std::vector<RewardItem*> rows;
    for (const Currency& currency : kCurrencies) {
        // A missing or zero amount gives no row.
        if (const int amount = json::asInt(m_rewardReply, currency.replyKey)) {
            rows.push_back(makeRow(getRoot(), currency.icon, tr(currency.nameKey), amount, currency.fontKey));
        }
    }
    for (const Json::Value& reward : json::at(m_rewardReply, "itemRewardList")) {
        rows.push_back(makeItemRow(getRoot(), reward));
    }
    m_rewardList->setItems(rows);
}

// Asks for the key "win" and does not look at the result stored under it.
bool RewardForm::followsBattle() const {
    return json::has(m_rewardReply, "win");
}

void RewardForm::onConfirmBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (followsBattle()) {
        desktop().popRoot();
        fireEvent(GBE_BATTLE_WIN_CONFIRMED);
    } else {
        dispose();
    }
}
