// A sea monster or a raiders' ship has been sunk: the experience, the silver and the item won.
#pragma once

#include "Classes/gui/scene/Dock/sea_battle/SeaWinForm.h"

struct SailItem;

class PVEWinForm : public SeaWinForm {
public:
    using SeaWinForm::SeaWinForm;

    bool init() override;
    /// The experience when there is any, the silver, and the prize when there is one.
    int detailRows() const override;
    /// No land battle follows: the screen closes.
    void confirm() override;

private:
    const SailItem* prize() const;
    /// The next of the rows, under those added before.
    gui::Image* addRow(const std::string& picture, const std::string& text);

    int m_rowsShown = 0;
};
