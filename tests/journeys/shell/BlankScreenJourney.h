// The fixture of journeys through what all screens share: a veteran on a screen with one button.
#pragma once

#include "Classes/gui/KeypadRoot.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tests/journeys/Journey.h"

class BlankScreenJourney : public Journey, public BaseObject {
protected:
    using Journey::Journey;

    void SetUp() override {
        login(As::Veteran);
        AlertDialogManager::instance()->clear();
        pushScreen();
    }

    void pushScreen() {
        desktop().pushRoot(engine::create<KeypadRoot>());
        m_ground = openForm<gui::Form>();
        attach(m_ground, engine::create<engine::ColorLayer>(engine::Color4{29, 143, 176, 255}));
        m_probe = addButton(m_ground, "all_jiahaoanniu.png", at(30, 30), this, [this] { ++m_probeTaps; });
        step();
    }

    /// Whether a touch gets through to the screen's own button.
    bool takesTouches() {
        const int before = m_probeTaps;
        engine::Input& input = engine::Director::instance().input();
        input.touchDown(m_probe->worldBox().centre());
        input.touchUp(m_probe->worldBox().centre());
        return m_probeTaps > before;
    }

    void confirm() { tap(picture("all_queding.png")); }
    void cancel() { tap(picture("all_quxiao.png")); }

    gui::Form* m_ground = nullptr;

private:
    gui::Button* m_probe = nullptr;
    int m_probeTaps = 0;
};
