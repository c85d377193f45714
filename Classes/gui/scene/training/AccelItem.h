// One way to cut a teammate's training short: an hourglass from the bag, or gold at 2 for every started
// 360 seconds left.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class Teammate;

namespace gui {
class Button;
class Image;
}  // namespace gui

class AccelItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{560, 120};

    using Widget::Widget;

    bool init() override;
    /// An hourglass of the bag.
    void setItem(const std::string& itemID, const std::string& pID);
    /// Gold.
    void setMoney(const std::string& pID);
    /// Shows the count or the price again when it has changed.
    void refresh();
    /// The gold that the time left costs now.
    int calMoney() const;

    /// The gold price of `secondsLeft`.
    static int priceOf(int secondsLeft);

private:
    enum AccelType { kGold = 0, kItem = 1 };

    Teammate* teammate() const;
    void configure(const std::string& pID, const std::string& openKey);
    /// The amount and the closing parenthesis, `gap` after `after`.
    void addAmount(gui::Widget* after, float gap);
    void showAmount(const std::string& text, const std::string& fontKey);
    void onBtnClicked();
    void accelMB();

    gui::Button* m_pUseBtn = nullptr;
    gui::Widget* m_pBackground = nullptr;
    gui::Image* m_pIconFrame = nullptr;
    gui::Image* m_pIcon = nullptr;
    FontText* m_pNameText = nullptr;
    FontText* m_pOpenText = nullptr;
    FontText* m_pAmountText = nullptr;
    FontText* m_pCloseText = nullptr;
    FontText* m_pDescText = nullptr;
    gui::Image* m_pCoinImg = nullptr;
    std::string m_teammateID;
    std::string m_itemID;
    int m_itemCount = 0;
    int m_price = 0;
    int m_accelType = kGold;
};
