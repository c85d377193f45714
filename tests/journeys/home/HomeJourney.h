// The fixture of journeys that begin in the harbour.
#pragma once

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/Journey.h"

class HomeJourney : public Journey {
protected:
    using Journey::Journey;

    void arrive(As who) {
        login(who);
        form<HomeForm>();
        wait(1);
    }

    gui::Widget& widget(const std::string& pictureName) {
        return dynamic_cast<gui::Widget&>(*expect(picture(pictureName)).node);
    }

    /// Drags the harbour by its sky.
    void swipe(float distance) {
        const Vec2 sky{distance < 0 ? 800.0f : 420.0f, winSize().height / 2 + 165};
        drag({sky, sky + Vec2{distance, 0}});
        wait(0.5);
    }

    void confirm() { tap(picture("all_queding.png")); }

    /// Taps the box of the friend lists that flies in when the friend bar first opens in a day.
    void catchFriendBox() {
        const gui::Form& spotlight = form<FriendBoxForm>();
        wait(1.5);
        tap(spotlight.getChildren().back()->worldBox().centre());
        expectGone(ofClass<FriendBoxForm>());
    }
};
