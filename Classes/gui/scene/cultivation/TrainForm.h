// Cultivation: washes a teammate's cultivated hit points, strength and defence with culture stones or gold,
// shows what changed, and keeps the result only when the player accepts it.
#pragma once

#include <array>
#include <string>

#include "Classes/gui/form/ChainWoodForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class FontText;
class GBEventArg;
class Teammate;

namespace gui {
class CultureStoneBar;
class GoldBar;
class ProgressBar;
}  // namespace gui

class TrainForm : public ChainWoodForm {
public:
    struct Parts : FrameParts {
        gui::Widget* panelBack;
        gui::GoldBar* goldBar;
        gui::CultureStoneBar* stoneBar;
        gui::Image* hintIcon;
        FontText* hintText;
        gui::Image* portraitFrame;
        gui::Image* portraitImg;
        gui::Image* qualityImg;
        FontText* nameText;
        gui::Image* restingImg;
        FontText* levelText;
        gui::Image* expLabelImg;
        gui::ProgressBar* expBar;
        gui::Button* cancelBtn;
        gui::Button* sureBtn;
        gui::Button* trainBtn;
        FontText* stoneCostText;
        gui::Button* goldTrainBtn;
        FontText* goldCostText;
        gui::Image* barFrame;
        gui::ProgressBar* hpBar;
        FontText* hpText;
        gui::ProgressBar* strBar;
        FontText* strText;
        gui::ProgressBar* defBar;
        FontText* defText;
        gui::Image* changeFrame;
        gui::Image* hpArrowImg;
        FontText* hpChangeText;
        gui::Image* strArrowImg;
        FontText* strChangeText;
        gui::Image* defArrowImg;
        FontText* defChangeText;
    };
    using Layer = LayoutAdapter<Parts>;

    TrainForm(gui::Root* root, std::string teammateID);

    /// Fails for a teammate that the team shown does not have, so that the opener opens nothing.
    bool init() override;
    void layout(Layer& layer) const;

    /// Shows the teammate as the record has it now, with the wash buttons.
    using ChainWoodForm::update;  // the node's per-frame one
    void update();

private:
    /// One attribute: its bar with the value, and the row that shows a wash's change of it.
    struct AttributeRow {
        const char* value;
        const char* cap;
        gui::ProgressBar* bar;
        FontText* text;
        gui::Image* arrow;
        FontText* change;
    };

    void buildTeammate();
    void buildButtons();
    void buildAttributes();
    std::array<AttributeRow, 3> rows() const;

    void showStars(const Teammate& teammate);
    void showWashState();
    void setChangesVisible(bool visible);

    void onTrainBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onGoldTrainBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSureBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onCancelBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onTrainSureMessageBox(MBCLICK_TYPE button);
    void onTrainFailMessageBox(MBCLICK_TYPE button);
    void onTrainCB(const GBEventArg& arg);
    void onTrainSureCB();

    std::string m_teammateID;
    Parts m_parts{};
    std::array<gui::Image*, 5> m_starImgs{};
    /// The result on show lowers nothing, so accepting it needs no question.
    bool m_noFall = false;
};
