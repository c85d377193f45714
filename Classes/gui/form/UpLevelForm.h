// The pop-up that celebrates a new level, closes by itself and announces a cabin that the level opens.
#pragma once

#include "tarsex/tarsex_gui/forms/DialogBase.h"

class FontText;

class UpLevelForm : public DialogBase {
public:
    using DialogBase::DialogBase;
    ~UpLevelForm() override;

    bool init() override;
    using DialogBase::show;
    void show() override;
    bool onTouchBegan(engine::Touch*) override { return true; }

    // The pop-up is a picture alone, with no room for texts.
    void setInfo(FontText*) {}
    void setTip(FontText*) {}

private:
    void onFadeEnd();

    Widget* m_levelImg = nullptr;
    bool m_animationsLoaded = false;
};
