// The fortune cat: turns gold into silver a few times a day, at a price that rises with every use.
#pragma once

#include <string>

#include "Classes/MessageBox.h"
#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;

namespace gui {
class Button;
class Image;
class SpliceImageWith9;
}  // namespace gui

/// The gold that the k-th use from now costs, after `used` uses today: 2 more each time, at most `highest`.
int fortuneCatPrice(int used, int k, int highest);

class MoneyCatForm : public gui::Form, public KeepsTipsClear {
public:
    struct Parts {
        gui::SpliceImageWith9* panel;
        gui::SpliceImageWith9* innerFrame;
        gui::Button* closeButton;
        gui::Image* titleImage;
        gui::Image* catImage;
        gui::Button* singleButton;
        gui::Button* quickButton;
    };
    using Layer = LayoutAdapter<Parts>;

    using Form::Form;

    bool init() override;
    /// The tips of a use stand above the two buttons, which the player may tap again at once, and the price
    /// of the next use.
    engine::Rect tipsStandAbove() const override;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

    /// Prices the next single use.
    void setNum();
    /// How many of `wanted` uses the gold pays for, one after the other; sets what they cost and give.
    int getCoinNum(int wanted);

private:
    void setShowPosition();
    void onExitBtnClicked();
    void onGetMoneyBtnClicked();
    void onGetQuickClicked();
    void onFortuneCat();

    Parts m_parts{};
    /// The price row, in reading order.
    std::vector<FontText*> m_priceRow;
    FontText* m_costLabel = nullptr;
    FontText* m_costUnitLabel = nullptr;
    FontText* m_coinsLabel = nullptr;
    /// What the request under way gives, for the tip after its reply.
    std::string m_coinText = " ";
    int m_cost = 0;
    static constexpr int kNoRequest = -1;
    /// The uses made when this form last asked for more; only the reply to it is told as coins gained.
    int m_usesBeforeRequest = kNoRequest;
};
