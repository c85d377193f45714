/*
 * Builds a player card, fills it from the own player, and can overwrite it with another player's
 * details. `init` creates the parts, mostly unplaced: a layer sets the fixed positions, while
 * `setPlayerPosition` places the head texts and experience bar, whose places depend on widths. The
 * sliding actions then move the whole board. For another player, `showTeammateInfo(false)` puts in
 * empty cards and `update` replaces them along with the head and the counters. The counter rows
 * are addressed by the `Row` values, so their order of creation matters.
 */
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"

#include <algorithm>

#include "Classes/entity/Arena.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/playerinfo/PlayerOwnAdvItem.h"
#include "Classes/gui/scene/playerinfo/ShowPlayerInfoItem.h"
#include "Classes/gui/widget/Chain.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "Classes/gui/widget/VIPImage.h"
#include "Classes/login/Server.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kBoardSize{754, 570};
constexpr Size kInnerBoardSize{728, 494};
constexpr Size kTeamBoardSize{362, 470};
// The crew list shows whole cards only; the others scroll into sight.
constexpr int kCardsInView = 3;
// Three cards of 117 make a view 351 high.
constexpr Size kTeamListSize{368, kCardsInView* PlayerOwnAdvItem::kSize.height};
constexpr float kExpBarWidth = 114;
constexpr int kChainLength = 100;
constexpr float kChainInset = 30;
constexpr int kTextSize = 24;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideOutRate = 0.2f;
constexpr float kRestBelowTop = 35;
constexpr float kRiseAbove = 45;
/// Another player's card lists at most this many adventurers.
constexpr int kMostCards = 8;
/// The own card shows empty places up to this many.
constexpr int kLeastCards = 4;

constexpr float kTextLeft = 200;
constexpr float kBarLeft = 245;
constexpr float kNameFromTop = 105;
constexpr float kLevelFromTop = 150;
constexpr float kExpFromTop = 200;
constexpr float kOnlineGap = 10;

// The order here is shared by `kRowLabels`, by `values` in `buildRows` and by the indexing in
// `update`. A new row needs an entry at the same place in each of them, and a larger `kRowCount`.
enum Row { kRoleId, kFightValue, kMission, kShips, kTreasure, kArena, kFriends, kRank };
constexpr const char* kRowLabels[] = {"item259", "item260", "item264", "item261",
                                      "item262", "item263", "item399", "item346"};

// A rank of 0 or less means no rank, so a fixed text stands in for the number.
std::string rankText(int rank) {
    return rank > 0 ? gui::getMessageString(tr("plunder19"), tag1(rank)) : tr("item362");
}

std::string arenaText(int wins, int losses) {
    return std::to_string(wins) + tr("item349") + std::to_string(losses) + tr("item350");
}

std::string friendsText(int count, int most) {
    return std::to_string(count) + "/" + std::to_string(most);
}

/// The level stands alone beside the online state, so it carries the short mark that the crew rows use.
std::string levelLine(int level) {
    return tr("item86") + std::to_string(level) + tr("item212");
}

// An empty id, or one whose configuration is not an object, gives an empty name rather than an
// error.
std::string missionName(const std::string& id) {
    if (id.empty()) return "";
    const Json::Value& mission = thePlayer().m_missionZone->getMissionConfig(id);
    return mission.isObject() ? json::asString(mission, "name") : "";
}

}  // namespace

bool PlayerInfoForm::init() {
    Form::init();
    auto* board = m_parts.board = addPanel(this, "all_di0_", kAllPieces, kBoardSize, unplaced().z(1));
    add<gui::Chain>(board, at(kChainInset, kBoardSize.height - 2).anchor(kBottomLeft).z(1), kChainLength);
    add<gui::Chain>(board,
                    at(kBoardSize.width - kChainInset, kBoardSize.height - 2).anchor(kBottomRight).z(1),
                    kChainLength);
    m_parts.titleImg = addImage(board, "main_biaoti.png", unplaced().z(2));
    m_parts.exitBtn = addButton(board, "all_guanbianniu.png", unplaced().z(2), this,
                                [this](BaseObject*, const vek::EventArg& arg) {
                                    // Marked as handled before the board starts to slide out; the
                                    // form itself is disposed of when the slide ends.
                                    arg.handled = true;
                                    upAction();
                                });
    m_parts.innerBoard = addPanel(board, "all_di2_", kCornerEdgeAndCentre, kInnerBoardSize, unplaced().z(3));
    // The board must exist before these two calls, which hang their widgets on it.
    buildHead();
    buildRows();
    m_parts.teamTitleImg = addImage(board, "main_toumu.png", unplaced().z(8));
    m_parts.uploadHeadBtn = addButton(board, "main_shangchuan.png", unplaced().z(7).hidden(), this,
                                      [] { gui::showMessageBox(tr("item320")); });
    m_parts.teamBoard =
        addPanel(board, "all_di11_", gui::kLeftSideAndCentre, kTeamBoardSize, unplaced().z(7));
    m_parts.teamList =
        add<gui::ScrollView>(board, unplaced().z(20), kTeamListSize.width, kTeamListSize.height, 1);
    // A gap would break the fit of exactly three cards in the view's height.
    m_parts.teamList->m_fGapY = 0;
    // Comes last because it reads the widths of the texts made in `buildHead`.
    setPlayerPosition();
    return true;
}

void PlayerInfoForm::buildHead() {
    Player& player = thePlayer();
    gui::Widget* board = m_parts.board;
    m_parts.headFrame = addImage(board, "all_hedi.png", unplaced().z(4));
    m_parts.headImg =
        addImage(m_parts.headFrame, Server::getRoleImg(player.queryInt("imgID")), unplaced().z(1));
    // The badge is a child of the portrait, anchored by its bottom right corner to the portrait's
    // own, so it follows when the layer places the portrait.
    m_pVipImg = add<VIPImage>(m_parts.headImg, at(m_parts.headImg->getWidth(), 0).anchor(kBottomRight));
    m_pVipImg->showLevel(player.m_vipInfo->level());
    m_parts.nameText = addText(board, player.queryStr("rName"), {"yellow_2", kTextSize}, unplaced().z(5));
    m_parts.levelText = addText(board, levelLine(player.level()), {"white_1", kTextSize}, unplaced().z(5));
    m_parts.onlineText = addText(board, tr("item273"), {"green_1", kTextSize}, unplaced().z(5));
    m_parts.expLabel = addImage(board, "all_EXP.png", unplaced().z(5));
    m_parts.expBar = addExpBar(board, unplaced().z(5), kExpBarWidth);
    m_parts.expBar->setMaxValue(player.queryInt("maxExp"));
    m_parts.expBar->setValue(player.queryInt("exp"));
}

void PlayerInfoForm::buildRows() {
    Player& player = thePlayer();
    const Arena& arena = *player.m_arena;
    // Below the level at which friends open, the row shows a fixed text instead of the count.
    const bool friendsOpen = player.level() >= featureLevel("friend");
    const std::array<std::string, kRowCount> values{
        player.queryStr("rid"),
        std::to_string(player.queryInt("roleFightValue")),
        missionName(player.m_missionZone->getCurrentMissionID()),
        std::to_string(player.currentDock().m_ships.size()),
        std::to_string(player.currentTreasureList().getCompleteCount()) + tr("item348"),
        arenaText(arena.m_winTimes, arena.m_loseTimes),
        friendsOpen ? friendsText(player.m_friendCount, player.m_friendMaxCount) : tr("item347"),
        rankText(arena.m_rank),
    };
    // Rows are appended in `Row` order, so that `infoItems[kShips]` is the ships row; emptying the
    // vector first keeps the indexes starting at 0.
    m_parts.infoItems.clear();
    for (int row = 0; row < kRowCount; ++row) {
        m_parts.infoItems.push_back(add<ShowPlayerInfoItem>(
            m_parts.board, unplaced().z(6), "main_shuxingtiao.png", tr(kRowLabels[row]), values[row]));
    }
}

// Places what depends on text width, so it must run again whenever the name or level text changes.
void PlayerInfoForm::setPlayerPosition() {
    const float height = kBoardSize.height;
    const auto leftAt = [](gui::Widget* widget, float left, float y) {
        // Positions here are centres, so half the width is added to the wanted left edge: a text
        // 80 wide with left edge 200 gets its centre at 240 and ends at 280.
        place(widget, at(widget->getWidth() / 2 + left, y));
    };
    leftAt(m_parts.nameText, kTextLeft, height - kNameFromTop);
    leftAt(m_parts.levelText, kTextLeft, height - kLevelFromTop);
    // The online text follows the level text: with a level text 60 wide it starts at 200 + 60 + 10
    // = 270.
    leftAt(m_parts.onlineText, kTextLeft + m_parts.levelText->getWidth() + kOnlineGap,
           height - kLevelFromTop);
    leftAt(m_parts.expLabel, kTextLeft, height - kExpFromTop);
    leftAt(m_parts.expBar, kBarLeft, height - kExpFromTop);
}

// Coming and going

void PlayerInfoForm::downAction() {
    // A relative move, so the board must already stand at its starting place, and a second call
    // would lower it further. At a fit scale of 1 it travels 570 + 35 = 605 down.
    m_parts.board->runAction(
        act::moveBy(kSlideSeconds, {0, -kBoardSize.height * windowFitScale() - kRestBelowTop}));
}

void PlayerInfoForm::upAction() {
    // At a fit scale of 1 the board rises 570 + 45 = 615, which is 10 more than `downAction`
    // lowered it.
    auto* rise = act::moveBy(kSlideSeconds, {0, kBoardSize.height * windowFitScale() + kRiseAbove});
    // `Exit` is the last step of the sequence because it disposes of the form; called earlier, it
    // would cut the slide short.
    m_parts.board->runAction(
        act::sequence(act::easeIn(rise, kSlideOutRate), act::call({this, &PlayerInfoForm::Exit})));
}

// The team

void PlayerInfoForm::showTeammateInfo(bool own) {
    Team& team = thePlayer().currentTeam();
    // Sorted before the list is read, so that the cards follow the sorted order.
    team.teamSort();
    const std::vector<Teammate*> fighting = team.teammates();
    std::vector<PlayerOwnAdvItem*> cards;
    for (int i = 0; i < team.m_rank1MaxCount; ++i) {
        // Cards with an even index keep their back picture and the odd ones lose it, which gives
        // the alternating look.
        const bool withBack = i % 2 == 0;
        auto* card = createInst<PlayerOwnAdvItem>(getRoot(), withBack);
        if (!withBack) card->setIsShowBack();
        // For another player each place gets an empty card, up to `m_rank1MaxCount`; `update`
        // later swaps in a new set.
        if (!own) {
            cards.push_back(card);
        } else if (i < std::ssize(fighting)) {
            // For the own team, two fighters give two filled cards and two empty ones, and five
            // fighters give five filled cards. The loop also ends at `m_rank1MaxCount`, which caps
            // both cases.
            card->setTeammate(fighting[i]);
            cards.push_back(card);
        } else if (i < kLeastCards) {
            cards.push_back(card);
        } else {
            break;
        }
    }
    if (!cards.empty()) m_parts.teamList->setItems(cards);
}

// Another player

void PlayerInfoForm::update(Json::Value details) {
    // `details` is a copy of its own: indexing a non-const Json value adds a null member for a
    // missing key. Such a null reads as 0 or an empty string below, so an absent field does not
    // fail.
    const Json::Value& list = details["pList"];
    // A missing or malformed list counts as empty and leads to four empty cards.
    const int listed = list.isArray() ? static_cast<int>(list.size()) : 0;
    std::vector<PlayerOwnAdvItem*> cards;
    // Three to seven adventurers are followed by one empty place.
    for (int i = 0; i < kMostCards; ++i) {
        auto* card = createInst<PlayerOwnAdvItem>(getRoot(), true);
        if (i < listed) card->update(list[i]);
        cards.push_back(card);
        // Tested after the card is added, which is what leaves one empty place behind the last
        // adventurer. With 1 listed, the loop stops at i = 3 with four cards; with 5 listed, it
        // stops at i = 5 with six cards; with 8 or more, it runs to its end with eight filled
        // cards. Entries past the eighth are dropped before the sorting.
        if (i >= kLeastCards - 1 && i >= listed) break;
    }
    gui::ScrollView* teamList = m_parts.teamList;
    teamList->setItems(cards);
    // Highest level first. An empty card keeps level 0, so it sinks below adventurers of level 1
    // and up.
    teamList->sort([](gui::Widget* a, gui::Widget* b) {
        return static_cast<PlayerOwnAdvItem*>(a)->m_level > static_cast<PlayerOwnAdvItem*>(b)->m_level;
    });
    // Read back from the list because `cards` still holds the order before sorting. Each card was
    // made with a back picture, and taking it from the odd places now makes the backs alternate by
    // final position.
    const std::vector<PlayerOwnAdvItem*> sorted = teamList->itemsAs<PlayerOwnAdvItem>();
    for (int i = 1; i < std::ssize(sorted); i += 2) sorted[i]->setIsShowBack();

    m_parts.headImg->setPicture(Server::getRoleImg(details["imgID"].asInt()));
    const bool online = details["onLine"].asInt() != 0;
    m_parts.onlineText->setText(tr(online ? "item273" : "item274"));
    // The key carries the colour, so it has to change together with the wording.
    m_parts.onlineText->setKey(online ? "green_1" : "red_1");
    m_pVipImg->showLevel(details["vipLevel"].asInt());
    m_parts.nameText->setText(details["name"].asString());
    m_parts.levelText->setText(levelLine(details["level"].asInt()));
    m_parts.expBar->setMaxValue(details["maxExp"].asInt());
    m_parts.expBar->setValue(details["exp"].asInt());
    // The new name and level have other widths, so the line is laid out afresh.
    setPlayerPosition();

    std::vector<ShowPlayerInfoItem*>& rows = m_parts.infoItems;
    // From here on the rows made by `buildRows` are reused, so just their values change and the
    // labels stay.
    rows[kRoleId]->setText(details["rid"].asString());
    rows[kFightValue]->setText(std::to_string(details["fValue"].asInt()));
    const std::string mission = details["mission"].asString();
    if (!mission.empty()) rows[kMission]->setText(missionName(mission));
    rows[kShips]->setText(std::to_string(details["shipCount"].asInt()));
    rows[kTreasure]->setText(std::to_string(details["trCount"].asInt()) + tr("item348"));
    rows[kArena]->setText(arenaText(details["winTimes"].asInt(), details["loseTimes"].asInt()));
    rows[kFriends]->setText(friendsText(details["friendCount"].asInt(), details["friendMaxCount"].asInt()));
    rows[kRank]->setText(rankText(details["rank"].asInt()));
}
