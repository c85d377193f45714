/*
 * Takes over the engine's message box handler: a text goes to the console, and one from the main
 * thread can also wait in a list until a one-shot timer shows it in the game's box.
 */
#include "host/desktop/GameBoxes.h"

#include <thread>

#include "Classes/MessageBox.h"
#include "engine/base/Console.h"
#include "engine/io/System.h"
#include "engine/scene/Director.h"

namespace {

void toConsole(const std::string& title, const std::string& text) {
    engine::console::info(title + ": " + text);
}

}  // namespace

GameBoxes::GameBoxes() {
    // The thread is kept in the handler, which another thread may still be calling while this object goes.
    engine::setMessageBoxHandler(
        [this, mainThread = std::this_thread::get_id()](const std::string& title, const std::string& text) {
            toConsole(title, text);
            // sayLater() changes m_waiting without a lock, so texts from other threads stop at the
            // console.
            if (std::this_thread::get_id() == mainThread) sayLater(text);
        });
}

GameBoxes::~GameBoxes() {
    engine::setMessageBoxHandler(toConsole);
    engine::Director::instance().scheduler().unscheduleAll(this);
}

void GameBoxes::sayLater(const std::string& text) {
    if (m_showing) return;
    m_waiting.push_back(text);
    engine::Director::instance().scheduler().scheduleOnce({this, &GameBoxes::showWaiting}, 0);
}

void GameBoxes::showWaiting(float) {
    m_showing = true;
    // The list is emptied before the first box opens, so a later call finds none of these texts
    // again.
    for (const std::string& text : std::exchange(m_waiting, {})) gui::showMessageBox(text);
    m_showing = false;
}
