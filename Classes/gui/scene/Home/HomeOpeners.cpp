#include <algorithm>

#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/Home/HomeParts.h"
#include "Classes/gui/scene/Home/HomeScene.h"

namespace {

constexpr float kCounterGap = 6;
// A column of the bars' pictures in the middle of their planks, which widens them to the window's sides.
constexpr float kBarWoodColumn = 470;
// How far the bottom bar's planks reach up from the window's foot, in the bar's units.
constexpr float kBarWoodHeight = 104;
// Where the news stands, in design points from the window's foot: above the friends' board, below the
// buildings of the panorama's left edge on either page.
constexpr float kNewsFoot = 192;
// The chat line lies this far on the top of the way to sea's round button, so that it stays clear of the
// merchant's name on the panorama's first page.
constexpr float kChatOnSailRim = 5;

}  // namespace

gui::Root* UIFactory::makeHomeScene() {
    return engine::create<HomeScene>();
}

void UIFactory::showSailScene(const std::string& areaID) {
    HomeScene::showSailScene(areaID);
}

FriendBoxForm* UIFactory::showFriendBoxFrom() {
    return openForm<FriendBoxForm>();
}

float HomeWidgets::placeCounters(const gui::Widget* after) const {
    float right = after->getWidth();
    for (CoinHome* counter : {m_coinCounter, m_prestigeCounter, m_moneyCounter}) {
        right += kCounterGap + counter->getWidth();
        place(counter, onScreen(right - counter->getWidth() / 2, -counter->getHeight() / 2, ALIGN_TOP_LEFT));
    }
    return right;
}

// The buildings stand in the panorama's own points and grow with it. The panorama grows as the bars and
// buttons round it do, so that they stand over it where they stand in a window of 960x640, and scrolls
// sideways; it hangs from the window's top and grows further only where the bottom bar would not reach it.
void HomeFormLayer::layout() {
    const Size window = winSize();
    const float fit = windowFitScale();
    const float fill = std::max({fit, window.width / m_backImg->getWidth(),
                                 (window.height - kBarWoodHeight * fit) / m_backImg->getHeight()});
    place(m_backImg, at(0, window.height).anchor(kTopLeft).scaled(fill));
    for (gui::Widget* corner : std::initializer_list<gui::Widget*>{m_playerBtn, m_friendInfoItem}) {
        place(corner, onScreen(corner->getWidth() / 2, -corner->getHeight() / 2, ALIGN_TOP_LEFT));
    }
    const float belowBar = -m_playerBtn->getHeight();
    place(m_backSoundCheckBox, onScreen(14, belowBar - 5, ALIGN_TOP_LEFT).anchor(kTopLeft));
    // Under the music switch the news would lie on the pub when the panorama rests on its second page.
    place(m_announcementBtn, onScreen(7, kNewsFoot, ALIGN_BOTTOM_LEFT).anchor(kBottomLeft));
    place(m_buffBoardImg, onScreen(125, -m_buffBoardImg->getHeight() / 2 - 40, ALIGN_TOP_CENTER));

    const float countersEnd = placeCounters(m_playerBtn);
    place(m_rechargeBtn,
          onScreen(countersEnd + kCounterGap + 45, -m_moneyCounter->getHeight() / 2 - 5, ALIGN_TOP_LEFT));
    m_rechargeBtn->scale(0.65f * m_rechargeBtn->scale());

    place(m_riskBarImg, onScreen(0, m_riskBarImg->getHeight() / 2, ALIGN_BOTTOM_CENTER));
    // The chat line lies on the water at the window's right edge, on the way to sea: at the left edge it
    // would lie on the ship equipment merchant and his name on the panorama's second page, and further left
    // on the water it would cover the raiders' ship that a player expels.
    place(m_friendChatItem, onScreen(-m_friendChatItem->getWidth(),
                                     m_outSeaBtn->boundingBox().maxY() - kChatOnSailRim, ALIGN_BOTTOM_RIGHT)
                                .anchor(kBottomLeft));
    place(m_interactBarImg, onScreen(0, 88, ALIGN_BOTTOM_CENTER));
    for (gui::Widget* bar : {m_riskBarImg, m_interactBarImg}) widenToWindow(*bar, kBarWoodColumn);
    place(m_exitBtn, onScreen(-60, -50, ALIGN_TOP_RIGHT));
    place(m_presentGiftBtn, onScreen(-60, -150, ALIGN_TOP_RIGHT));
}
