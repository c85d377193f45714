// One card of the login reward: its back until it is turned, then the reward on its face.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class LoginRewardItem : public gui::Clickable<gui::Widget> {
public:
    static constexpr engine::Size kCardSize{152, 152};
    /// Posted with the card when its turn has ended.
    static constexpr const char* kFlipFinished = "flipFinish";

    explicit LoginRewardItem(gui::Root* root);

    bool init() override;

    /// Puts a reward on the face, which is shown at once when `faceUp`. The card takes no clicks after it.
    void setValue(const std::string& itemID, int type, int count, bool faceUp);
    /// Turns the card over in a second. A greyed card shows what it would have held.
    void setFlip(bool greyed);

    /// The click comes wherever the touch ends.
    bool onTouchBegan(engine::Touch* touch) override;

    int m_pos = -1;

private:
    void finish();

    gui::Image* m_face = nullptr;
    gui::Image* m_back = nullptr;
};
