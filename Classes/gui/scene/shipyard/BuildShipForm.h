// The first step of building a ship: the choice of its type, with the silver that the next ship costs.
#pragma once

#include <array>

#include "Classes/gui/form/ChainWoodForm.h"

class ShipListItem;

namespace gui {
class StaticText;
}

class BuildShipForm : public ChainWoodForm {
public:
    /// The panel has room for this many types.
    static constexpr int kMostTypes = 4;

    struct Parts : FrameParts {
        gui::Image* backImage;
        gui::Widget* costText;
        gui::Image* coinIcon;
        gui::Button* nextBtn;
    };
    using Layer = LayoutAdapter<Parts>;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    explicit BuildShipForm(gui::Root* root);

    bool init() override;
    /// Lists the types and selects the first.
    void onCreate() override;
    void Exit() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    ShipListItem* selectedItem() const { return m_selectedItem; }

private:
    void onShipItemClicked(BaseObject* sender, const vek::EventArg& arg);
    void onNextStepBtnClicked();
    void NextStep();

    Parts m_parts{};
    gui::Widget* m_listPanel = nullptr;
    ShipListItem* m_selectedItem = nullptr;
    std::array<ShipListItem*, kMostTypes> m_shipItems{};
};
