// The fixture of journeys that begin in the harbour.
#pragma once

#include <memory>
#include <string>

#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "server/model/Document.h"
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

    /// Arrives as the beginner with `task` as the only task, its guidance saved at `savedStep`.
    void arriveOnGuideTask(const char* task, const std::string& savedStep) {
        arrive(As::Beginner);
        Player& player = thePlayer();
        Json::Value tasks;
        tasks.append(server::object({{"resID", task}, {"process", 0}, {"state", 0}}));
        player.m_taskList = std::make_unique<TaskList>(tasks);
        player.setClientSet("newbieStep", savedStep);
        for (const char* flag : {"guidTask5", "guidTask12"}) player.setClientSet(flag, "0");
        player.checkIsNewbie();
        form<HomeForm>().onActive(nullptr);
    }

    /// Taps through dialogues and pop-ups, and waits for lights and flights.
    void followGuide() {
        for (int quiet = 0; quiet < 10; ++quiet) {
            wait(0.5);
            if (sees(ofClass<NewFunctionForm>())) {
                confirm();
            } else if (sees(ofClass<DialogForm>())) {
                tap(Vec2{480, 320});
            } else {
                continue;
            }
            quiet = 0;
        }
    }

    /// Taps the box of the friend lists that flies in when the friend bar first opens in a day.
    void catchFriendBox() {
        const FriendBoxForm& spotlight = form<FriendBoxForm>();
        wait(1.5);
        tap(spotlight.box()->worldBox().centre());
        expectGone(ofClass<FriendBoxForm>());
    }
};
