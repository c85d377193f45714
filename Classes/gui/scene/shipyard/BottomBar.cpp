#include "Classes/gui/scene/shipyard/BottomBar.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/HipItem.h"

namespace {

struct TabRow {
    const char* picture;
    float x;
};
constexpr TabRow kTabs[BottomBar::TAB_COUNT] = {{"shipyard_chuanyuanpeizhi.png", 150},
                                                {"shipyard_gaizao.png", 250},
                                                {"shipyard_chuanzhuang.png", 350},
                                                {"shipyard_qianghua.png", 450},
                                                {"shipyard_wxgh.png", 550}};
constexpr float kTabY = 50;
/// Tabs stand 100 apart, and every tab fills this: the ship that stands for its equipment is shrunk to it,
/// and the looks' mark, drawn small for the ship cards, is grown to it.
constexpr Size kTabSize{88, 88};

}  // namespace

bool BottomBar::init() {
    if (!Image::init()) return false;
    for (int i = 0; i < TAB_COUNT; ++i) {
        auto* tab = m_tabs[i] = add<HipItem>(this, at(kTabs[i].x, kTabY), kTabs[i].picture);
        tab->stretchTo(kTabSize);
        const auto which = static_cast<Tab>(i);
        tab->bindEvtClick(this,
                          [this, which](BaseObject*, const vek::EventArg& arg) { onTabClicked(which, arg); });
    }
    return true;
}

void BottomBar::onTabClicked(Tab which, const vek::EventArg& arg) {
    HipItem* tab = m_tabs[which];
    if (!tab->isSelected()) {
        if (m_currentItem) m_currentItem->setSelected(false);
        tab->setSelected(true);
        m_currentItem = tab;
    }
    m_events[which].fire(arg);
}
