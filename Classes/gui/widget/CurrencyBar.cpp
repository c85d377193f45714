/*
 * Reads the player's amount at init() and again at each change event, unless refreshing is
 * switched off.
 */
#include "Classes/gui/widget/CurrencyBar.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace gui {

// The key is kept as a pointer, not copied, so its text must outlive the bar.
CurrencyBar::CurrencyBar(Root* root, const char* icon, const char* key, GBEVENT_ID changeEvent)
    : CounterBar(root, utils::getSpriteFrame(icon)), m_key(key), m_changeEvent(changeEvent) {}

bool CurrencyBar::init() {
    if (!CounterBar::init()) return false;
    // The first number appears without the animation that later changes get.
    setNum(thePlayer().queryInt(m_key));
    listen(m_changeEvent, &CurrencyBar::onAmountChanged);
    return true;
}

void CurrencyBar::onAmountChanged() {
    if (!m_refreshEnabled) return;
    numImg()->setText(utils::getAbbrString(thePlayer().queryInt(m_key)), /*animate=*/true);
}

}  // namespace gui
