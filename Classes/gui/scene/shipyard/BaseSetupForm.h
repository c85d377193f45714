// The frame of the setup pages of one ship: the money counters, a top panel with a note and a change button,
// a paged grid of items, and a card at the right with a name plate and four rows of labels and values.
#pragma once

#include <array>
#include <vector>

#include "Classes/gui/form/WoodForm.h"

class FontText;

namespace gui {
class PageView;
}

class BaseSetupForm : public WoodForm {
public:
    static constexpr int kInfoRows = 4;

    struct Parts : FrameParts {
        gui::Widget* topPanel;
        gui::Widget* lowerPanel;
        gui::Widget* goldAndSilverBar;
        FontText* topInfoText;
        gui::Button* changeBtn;
        gui::PageView* pageView;
        gui::Widget* sidePanel;
        FontText* nameText;
        gui::Image* nameFrame;
        std::array<FontText*, kInfoRows> infoLabels;
        std::array<FontText*, kInfoRows> infoValues;
    };
    using Layer = LayoutAdapter<Parts>;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

    using WoodForm::WoodForm;

    bool init() override;
    /// The deployment below reloads the ship before the board leaves.
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    /// One to three lines in the top panel, their left edges at `x`; they replace those of the last call.
    virtual void setTopInfos(const std::vector<FontText*>& texts, float x);
    virtual void onChangeBtnClicked(BaseObject* /*sender*/, const vek::EventArg& /*arg*/) {}

    const Parts& parts() const { return m_parts; }

protected:
    Parts m_parts{};

private:
    std::vector<engine::Watch<FontText>> m_topInfos;
};
