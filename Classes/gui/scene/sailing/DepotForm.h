// A small board on which power and energy are bought for gold.
#pragma once

#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class DepotItem;
struct DepotKind;

class DepotForm : public gui::Form {
public:
    struct Parts {
        Widget* board;
        Widget* title;
        Widget* exitBtn;
        DepotItem* powerRow;
        DepotItem* energyRow;
    };
    using Layer = LayoutAdapter<Parts>;
    /// The board in the middle of the window, with one row above the other.
    struct CentredLayer : Layer {
        void layout() override;
    };

    using Form::Form;

    bool init() override;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

    void Exit() { dispose(); }
    /// Slides the board up and then closes the form.
    void upAction();
    void downAction();

private:
    DepotItem* addRow(const DepotKind& kind);
    float slideDistance() const;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSupplyClicked(DepotItem* row);
    void supply();
    void onRefreshNum();

    Parts m_parts{};
    DepotItem* m_askedRow = nullptr;  ///< The row that the next refill is taken to be for.
};
