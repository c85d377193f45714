// A sea monster or a raiders' ship has been sunk: the experience, the silver and the item won.
#pragma once

#include <optional>
#include <string>

#include "Classes/gui/scene/Dock/sea_battle/SeaWinForm.h"

class PVEWinForm : public SeaWinForm {
public:
    using SeaWinForm::SeaWinForm;

    bool init() override;
    /// The experience and the silver when the fight earned any, and the prize when there is one.
    int detailRows() const override;
    /// No land battle follows: the screen closes.
    void confirm() override;

protected:
    struct Prize {
        std::string picture;
        std::string name;
    };
    /// What was won besides the experience and the silver.
    virtual std::optional<Prize> prize() const;
    /// Whether the fight earned experience, or silver, which the board tells above the prize.
    bool earnedExperience() const;
    bool earnedSilver() const;

private:
    /// The next of the rows, under those added before.
    gui::Image* addRow(const std::string& picture, const std::string& text);

    int m_rowsShown = 0;
};
