// Shows a native box over a window of its own once that window has the keyboard focus, as a box shows in
// play, and ends with code 0 when the box has been answered. The host test answers the box and reads what was
// said.
#include <SDL.h>

#include "engine/app/Window.h"
#include "engine/io/System.h"

int main() {
    engine::Window window({.title = "Box owner", .width = 320, .height = 200});
    // The test gives the window the focus with a click.
    while (!SDL_GetKeyboardFocus()) {
        window.pollEvents({});
        window.present();
        window.waitForNextFrame();
    }
    engine::showMessageBox("Answer me", "A box over a window that has the focus.");
    return 0;
}
