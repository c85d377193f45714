// The window that advertises the first-recharge reward: before the first recharge it leads to the recharge
// list, afterwards it collects the reward.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class GBEventArg;

namespace gui {
class Button;
class Image;
}  // namespace gui

class VIPFristFrom : public gui::Form {
public:
    /// The glow that circles the collect button.
    static constexpr int kGlowTag = 520;

    using Form::Form;

    bool init() override;

private:
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onRechargeBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onGetAward();
    void onGetAwardCB(const GBEventArg& arg);
    void addGlow();

    gui::Image* m_panelImg = nullptr;
    gui::Button* m_rechargeBtn = nullptr;
    /// This window has sent the collection and waits for its reply.
    bool m_collecting = false;
};
