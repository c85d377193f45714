// The base of the counters that follow one of the player's currencies by themselves.
#pragma once

#include "Classes/GBEventID.h"
#include "Classes/gui/widget/CounterBar.h"

namespace gui {

class CurrencyBar : public CounterBar {
public:
    bool init() override;

    // While off, the number stays as it is. Switching it on again waits for the next change.
    void setRefreshEnabled(bool enabled) { m_refreshEnabled = enabled; }

protected:
    // `key` names the amount in the player's record.
    CurrencyBar(Root* root, const char* icon, const char* key, GBEVENT_ID changeEvent);

private:
    void onAmountChanged();

    const char* m_key;
    GBEVENT_ID m_changeEvent;
    bool m_refreshEnabled = true;
};

}  // namespace gui
