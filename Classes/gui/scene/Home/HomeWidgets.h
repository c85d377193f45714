// All that stands on the home screen. HomeForm builds it, and its layout adapter places it.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

// Declarations are enough here, since the struct holds only pointers to these types. Code that
// calls into the widgets needs their headers, many of which HomeParts.h includes.
class CoinHome;
class FontText;
class FriendChatItem;
class FriendInfoItem;
class HomeBackImg;
class VIPImage;

namespace gui {
class Button;
class ChainItem;
class CheckBox;
class PrayerBar;
class ProgressBar;
class ScrollView;
}  // namespace gui

// Every pointer starts null. placeCounters and the layout use theirs unchecked, so the widgets
// they place must exist before the first layout.
struct HomeWidgets {
    /// A house of the harbour, with the plate that bears its name.
    struct Building {
        gui::Button* btn = nullptr;
        gui::Widget* plateImg = nullptr;
    };

    /// Lines the three counters up to the right of the player bar, or of the card that replaces it.
    /// Returns where they end.
    float placeCounters(const gui::Widget* after) const;

    // The player bar and the counters
    gui::Widget* m_playerBtn = nullptr;
    gui::Button* m_roleHeadBtn = nullptr;
    VIPImage* m_vipImage = nullptr;
    FontText* m_levelText = nullptr;
    gui::ProgressBar* m_expBar = nullptr;
    gui::ProgressBar* m_powerBar = nullptr;
    gui::Button* m_depotBtn = nullptr;
    FontText* m_powerRecoverText = nullptr;
    FontText* m_powerTimeText = nullptr;
    FontText* m_powerFullText = nullptr;
    // The counters are placed in this order, from left to right, with a gap of 6 before each. If
    // the player bar ends at 300 and a counter is 100 wide, its centre lies at 356 and the next
    // one is measured from 406.
    CoinHome* m_coinCounter = nullptr;
    CoinHome* m_prestigeCounter = nullptr;
    CoinHome* m_moneyCounter = nullptr;
    // Stands 51 past the end of the last counter, so a wider counter pushes it to the right. The
    // layout places it first and then multiplies its scale by 0.65.
    gui::Button* m_rechargeBtn = nullptr;
    // Hangs 5 below the player bar, so its place depends on that bar's height.
    gui::CheckBox* m_backSoundCheckBox = nullptr;
    gui::CheckBox* m_effectSoundCheckBox = nullptr;
    gui::Button* m_announcementBtn = nullptr;

    // The harbour
    HomeBackImg* m_backImg = nullptr;
    // The layout places the panorama but none of the houses: they stand in the panorama's points
    // and so grow and scroll with it.
    Building m_pub, m_explore, m_training, m_shop, m_dock, m_showRoom, m_heroes, m_arena, m_shipEquipShop;
    Building m_action;  ///< the prayer pool
    gui::Widget* m_trainingMarkImg = nullptr;
    gui::Widget* m_trainingLightImg = nullptr;
    gui::Widget* m_heroesLightImg = nullptr;
    gui::Widget* m_arenaMarkImg = nullptr;
    gui::Widget* m_arenaLightImg = nullptr;
    gui::PrayerBar* m_prayerBar = nullptr;
    gui::Widget* m_wishImg = nullptr;
    gui::Widget* m_prayerTipImg = nullptr;
    engine::Vec2 m_prayerTipSwing;  ///< into the pool, in its coordinates
    FontText* m_prayerTipText = nullptr;
    gui::Button* m_expelKeltraBtn = nullptr;
    gui::Widget* m_porpoiseImg = nullptr;
    gui::Widget* m_mewImg = nullptr;

    // The adventure bar
    gui::Widget* m_riskBarImg = nullptr;
    gui::Widget* m_riskSlideLeftImg = nullptr;
    gui::Widget* m_riskSlideRightImg = nullptr;
    gui::Button* m_riskBtn = nullptr;
    // The chat line takes its height from this button's upper edge, less 5: with the edge at 120
    // it lies at 115. Moving or resizing the button therefore moves the chat line too.
    gui::Button* m_outSeaBtn = nullptr;
    gui::ScrollView* m_riskScrollView = nullptr;
    gui::Button* m_upWeaponBtn = nullptr;
    gui::Button* m_skillUpBtn = nullptr;
    gui::Button* m_formationBtn = nullptr;
    gui::Button* m_rewardBtn = nullptr;
    gui::Button* m_taskListBtn = nullptr;
    gui::Button* m_wareBtn = nullptr;
    gui::Button* m_teamBtn = nullptr;
    gui::Button* m_systemBtn = nullptr;
    gui::Widget* m_upWeaponMarkImg = nullptr;
    gui::Widget* m_formationMarkImg = nullptr;
    FontText* m_rewardCountText = nullptr;
    gui::Widget* m_rewardLightImg = nullptr;
    gui::Widget* m_taskListLightImg = nullptr;
    gui::Widget* m_wareLightImg = nullptr;

    // The chain of events
    gui::ChainItem* m_eventChain = nullptr;
    gui::Button* m_moneyCatBtn = nullptr;
    gui::Button* m_dayRewardBtn = nullptr;
    gui::Button* m_dayActivityBtn = nullptr;
    gui::Button* m_vipFristBtn = nullptr;
    gui::Button* m_midAutBtn = nullptr;
    gui::Button* m_tournamentRankBtn = nullptr;
    gui::Button* m_loginBtn = nullptr;
    gui::Button* m_reportBtn = nullptr;
    gui::Button* m_dayActionBtn = nullptr;
    gui::Button* m_thiefBtn = nullptr;
    gui::Widget* m_catCountBadgeImg = nullptr;
    FontText* m_catCountText = nullptr;
    gui::Widget* m_reportLightImg = nullptr;
    gui::Widget* m_dayRewardLightImg = nullptr;

    // Among friends
    FriendInfoItem* m_friendInfoItem = nullptr;
    // Anchored at its lower left corner and set its own width in from the right edge, so that it
    // ends at the window's side whatever its width.
    FriendChatItem* m_friendChatItem = nullptr;
    // Placed and widened on each layout together with the adventure bar, whichever of the two is
    // in use; amongFriends() tells which one that is.
    gui::Widget* m_interactBarImg = nullptr;
    gui::Widget* m_interactSlideLeftImg = nullptr;
    gui::Widget* m_interactSlideRightImg = nullptr;
    gui::Button* m_talkBtn = nullptr;
    gui::Button* m_talkImgBtn = nullptr;
    gui::Widget* m_chatNewsMark = nullptr;
    gui::ScrollView* m_friendScrollView = nullptr;
    gui::ChainItem* m_friendChain = nullptr;
    gui::Button* m_friendsForBtn = nullptr;
    gui::Button* m_friendNewsBtn = nullptr;
    gui::Button* m_friendRecommendBtn = nullptr;
    gui::Button* m_giftReportBtn = nullptr;
    // Its upper edge stays 40 below the window's top whatever its height, because half the height
    // is added to the offset of its centre.
    gui::Widget* m_buffBoardImg = nullptr;
    FontText* m_buffBoardText = nullptr;
    // Shares a column with the gift button, 60 in from the right edge: this one lies 50 below the
    // top, the other 150.
    gui::Button* m_exitBtn = nullptr;
    gui::Button* m_presentGiftBtn = nullptr;
};
