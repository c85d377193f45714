// One refill of the depot: its amount, the purchases left, and the button with its price.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
struct DepotKind;

namespace gui {
class Button;
class ProgressBar;
}  // namespace gui

class DepotItem : public gui::Image {
public:
    DepotItem(gui::Root* root, const DepotKind& kind) : Image(root, "main_bujidi.png"), m_kind(kind) {}

    bool init() override;

    const DepotKind& kind() const { return m_kind; }
    gui::Button* button() const { return m_button; }
    /// Announces a purchase and shows the new numbers.
    void onRefreshNum();

private:
    void buildBar(float left, float y);
    void showNumbers();

    const DepotKind& m_kind;
    gui::Button* m_button = nullptr;
    gui::ProgressBar* m_bar = nullptr;
    FontText* m_remainingText = nullptr;
    FontText* m_priceText = nullptr;
};
