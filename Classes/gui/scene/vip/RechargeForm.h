// Payment by channel: a game card, a phone card of one of three carriers, or online, each with its page of
// input boxes. Nothing is sent from it; the recharge that players use is the recharge list.
#pragma once

#include <string>

#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;
class RechargePanel;

namespace gui {
class ScrollTreeView;
}

/// A channel row of the list, with its icon and the arrow that shows whether its carriers are open.
class RechargeItem : public gui::Button {
public:
    using Button::Button;

    bool init() override;
    void setIcon(const std::string& picture);
    void setClick(bool highlighted);
    gui::Image* arrow() const { return m_arrowImg; }

private:
    gui::Image* m_arrowImg = nullptr;
};

/// A carrier row under the phone-card channel.
class RechargValue : public gui::Button {
public:
    explicit RechargValue(gui::Root* root);

    bool init() override;
    void setItem(const std::string& text);
    void setClick(bool highlighted);
    const std::string& itemText() const { return m_itemText; }
    bool isHighlighted() const { return m_highlighted; }

private:
    FontText* m_valueLabel = nullptr;
    std::string m_itemText;
    bool m_highlighted = false;
};

class RechargeForm : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

    RechargePanel* panel() const { return m_rechargePanel; }
    gui::ScrollTreeView* tree() const { return m_channelTree; }
    bool isPhoneOpen() const { return m_phoneOpen; }

private:
    void onUpdateList();
    void Update();
    void initChildClick();
    void onItemClicked(BaseObject* sender, const vek::EventArg& arg);
    void onChildClicked(BaseObject* sender, const vek::EventArg& arg);
    bool& openFlag(int channel);

    RechargePanel* m_rechargePanel = nullptr;
    gui::ScrollTreeView* m_channelTree = nullptr;
    std::string m_curValueText;
    bool m_cardOpen = false;
    bool m_phoneOpen = false;
    bool m_onlineOpen = false;
    int m_curChannel = 0;
};
