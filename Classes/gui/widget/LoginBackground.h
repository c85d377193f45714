// What the start-up screens are built on.
#pragma once

class LoadingBar;

namespace gui {
class Image;
class Widget;
}  // namespace gui

/// The title scene, in the middle of the window and as wide.
gui::Image* addLoginBackground(gui::Widget* form);

/// An empty bar from 0 to 100 that hangs from the middle of the background.
LoadingBar* addLoadingBar(gui::Widget* background);
void showProgress(LoadingBar& bar, int percent);
