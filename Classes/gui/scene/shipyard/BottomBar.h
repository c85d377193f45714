// A row of five tabs for the setup pages of a ship: sailors, refit, equipment, upgrade and looks. The tab
// pressed last stands raised; each press fires the tab's own event.
#pragma once

#include <array>

#include "tarsex/tarsex_gui/controls/Image.h"

class HipItem;

class BottomBar : public gui::Image {
public:
    enum Tab {
        SAILOR_DEPLOY = 0,
        TRANSFORM = 1,
        EQUIP = 2,
        UPGRADE_EQUIP = 3,
        SHIP_AVATAR = 4,
        TAB_COUNT = 5
    };

    using Image::Image;

    bool init() override;

    HipItem* tab(Tab which) const { return m_tabs[which]; }
    HipItem* currentItem() const { return m_currentItem; }
    void bindEvtTab(Tab which, auto* listener, auto handler) {
        m_events[which].bind(listener, std::move(handler));
    }

private:
    void onTabClicked(Tab which, const vek::EventArg& arg);

    std::array<HipItem*, TAB_COUNT> m_tabs{};
    HipItem* m_currentItem = nullptr;
    std::array<vek::Event<>, TAB_COUNT> m_events{vek::Event<>{this}, vek::Event<>{this}, vek::Event<>{this},
                                                 vek::Event<>{this}, vek::Event<>{this}};
};
