// The shipyard: a card for each of the dock's ships and places for the ships still to come, the food and
// endurance that all of them share with the countdown to the next free supply, and the way to ship training.
#pragma once

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/form/WoodForm.h"

class FontText;
class GBEventArg;
class ShipEnduBar;
class ShipFoodBar;

namespace gui {
class ScrollView;
}

class ShipyardForm : public WoodForm, public KeepsTipsClear {
public:
    struct Parts : FrameParts {
        gui::Image* background;
        gui::ScrollView* cardList;
        gui::Button* trainingBtn;
        ShipFoodBar* foodBar;  ///< the supply widgets are null while visiting a friend
        ShipEnduBar* enduBar;
        FontText* supplyTime;
        gui::Button* supplyBtn;
    };
    using Layer = LayoutAdapter<Parts>;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    using WoodForm::WoodForm;

    bool init() override;
    /// Builds the cards and places anew.
    void onCreate() override;
    void onActive(void* data) override;
    void Exit() override;
    /// The tips about a ship, or about the stores, stand above the cards' figures.
    engine::Rect tipsStandAbove() const override;

    /// "mm:ss" of the seconds, or the text that the stores are full.
    static std::string supplyTimeText(bool full, int seconds);

    const std::vector<gui::Widget*>& cards() const { return m_cards; }
    const Parts& parts() const { return m_parts; }

private:
    void buildSupply();
    void catchUpTraining();
    void updateSupplyTime(float);
    void onSupplyClick();
    void onShipItemClicked(BaseObject* sender, const vek::EventArg& arg);
    void onBuildClick();
    void BuildShip();
    void onShipTrainingBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSetSailSuccess();
    void onAbandonSuccess(const GBEventArg& arg);

    Parts m_parts{};
    /// Ship cards first, then build slots, in the list's order.
    std::vector<gui::Widget*> m_cards;
};
