// The second step of building a ship: its name, which the dice suggest, and the order to build it.
#pragma once

#include <string>

#include "Classes/gui/form/ChainWoodForm.h"
#include "engine/base/Trackable.h"

class FontText;
class GBEventArg;
class Ship;

namespace engine {
class EditBox;
}

/// The columns that the name box counts: 1 a character of ASCII, 2 any other character.
int nameWidth(const std::string& text);

class ShipNameForm : public ChainWoodForm {
public:
    /// A name takes at most this many columns.
    static constexpr int kMostColumns = 10;
    /// What the box lets the player type.
    static constexpr int kMostTyped = 5;

    struct Parts : FrameParts {
        gui::Image* backImage;
        gui::Widget* namePanel;
        gui::Image* shipImage;
        gui::Image* hintIcon;
        gui::Button* finishBtn;
    };
    using Layer = LayoutAdapter<Parts>;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    ShipNameForm(gui::Root* root, int type);

    bool init() override;
    void Exit() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    engine::EditBox* nameBox() const { return m_nameBox; }
    /// A name that the dice put together from the name table.
    static std::string defaultName();

private:
    void onNextStepBtnClicked();
    void onBuildShipSuccess(const GBEventArg& arg);
    void NextStep();

    Parts m_parts{};
    FontText* m_ruleText = nullptr;
    engine::EditBox* m_nameBox = nullptr;
    engine::Watch<Ship> m_builtShip;
    int m_type;
};
