// What the start-up screens are built on.
#pragma once

class LoadingBar;

namespace gui {
class Image;
class Widget;
}  // namespace gui

/// The title scene, in the middle of the window and covering it.
gui::Image* addLoginBackground(gui::Widget* form);

/// The title scene, and over its middle an invisible stage of the design window's size that fits the window
/// as a board does, for the start-up screen's widgets: none of them is cut by the window's edges.
gui::Widget* addLoginStage(gui::Widget* form);

/// An empty bar from 0 to 100 that hangs from the middle of the background.
LoadingBar* addLoadingBar(gui::Widget* background);
void showProgress(LoadingBar& bar, int percent);
