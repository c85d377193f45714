// The fixture of the journeys through friends, chat, gifts and reports: a veteran in the harbour, whose
// friends, requests, gifts and reports the server has seeded.
#pragma once

#include <set>
#include <string>

#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "engine/base/Clock.h"
#include "engine/input/EditBox.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/home/HomeJourney.h"

class FriendsJourney : public HomeJourney {
protected:
    void SetUp() override { arrive(As::Veteran); }

    /// Add friends, opened from the friend bar, once its captains have come.
    void openAddFriends() {
        tap(picture("main_haoyoudongtai.png"));
        form<FriendForm>();
        wait(1.5);
    }

    /// The tips that show at some moment within `seconds`.
    std::set<std::string> tipsSeenWithin(double seconds) {
        std::set<std::string> seen;
        for (const double end = engine::Clock::now() + seconds; engine::Clock::now() < end;) {
            for (const notices::Shown& tip : notices::shownTips()) seen.insert(tip.what);
            step();
        }
        return seen;
    }

    /// The friend lists come with the friend bar, and the first time each day a flying box with them.
    void openFriendBar(bool boxComes = true) {
        tap(picture("main_hudong.png"));
        if (boxComes) catchBox();
    }

    void catchBox() {
        catchFriendBox();
        wait(3);  // the tip of the box's silver goes
    }

    static FriendList& friendList() { return *thePlayer().m_friendList; }

    /// Searches the captains for `name` on the page that adds friends; an empty name asks for the suggested
    /// captains again.
    void searchCaptains(const std::string& name) {
        fill(ofClass<engine::EditBox>(), name);
        tap(picture("friend_sousuo.png"));
    }

    void cancel() { tap(picture("all_quxiao.png")); }

    /// The player card that a name or a head opened, over the screen that asked.
    void closeCard() {
        form<PlayerInfoForm>();
        wait(1);
        tap(picture("all_guanbianniu.png").within(ofClass<PlayerInfoForm>()));
        expectGone(ofClass<PlayerInfoForm>());
    }
};
