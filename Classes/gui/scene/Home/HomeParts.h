// What the sources of HomeForm share. For those sources only.
#pragma once

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/Home/CoinHome.h"
#include "Classes/gui/scene/Home/FriendChatItem.h"
#include "Classes/gui/scene/Home/FriendInfoItem.h"
#include "Classes/gui/scene/Home/HomeBackImg.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/gui/widget/ChainItem.h"
#include "Classes/gui/widget/PrayerBar.h"
#include "Classes/gui/widget/VIPImage.h"
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

inline constexpr const char* kHintPicture = "main_tishi.png";
inline constexpr const char* kPlatePicture = "all_jianzhudi.png";

/// Whether the friend bar has taken the adventure bar's place.
inline bool amongFriends() {
    return thePlayer().m_openInteractModel;
}

/// Null in the player's own harbour.
inline const FriendDate* visitedFriend() {
    return thePlayer().m_friendState ? thePlayer().m_friendDate.get() : nullptr;
}

inline bool isClientFlagSet(const std::string& key) {
    return thePlayer().getClientSet(key) == "1";
}

/// Gives a plate the text of `textKey`, and the plate the width of the text.
inline void addPlateName(gui::Widget* plate, const char* textKey) {
    widenToText(plate, addText(plate, tr(textKey), {"white_1", 24}, centreOf(plate).offset(0, -2).z(1)));
}

/// Fits the screen to the window.
struct HomeFormLayer : HomeForm::Layer {
    void layout() override;
};
