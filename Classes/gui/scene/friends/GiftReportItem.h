// One gift that a friend sent: how long ago, from whom, and a button that opens it, or what became of it.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class GiftReportItem : public gui::Image {
public:
    GiftReportItem(gui::Root* root, const std::string& picture);

    bool init() override;
    void setItem(const Json::Value& gift);

    const std::string& giftID() const { return m_giftID; }
    /// Seconds since the gift came; 0 for a row without a gift.
    unsigned receiveTime() const { return m_receiveTime; }
    FontText* nameText() const { return m_nameText; }
    gui::Button* openButton() const { return m_openBtn; }

private:
    std::string m_giftID;
    unsigned m_receiveTime = 0;
    FontText* m_ageText = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_labelText = nullptr;
    gui::Image* m_statusImg = nullptr;
    gui::Button* m_openBtn = nullptr;
};
