// The framed panel of the account screens: a title, rows of a label and an input box, and two buttons.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

namespace engine {
class EditBox;
}

class AccountPanel : public gui::Widget {
public:
    AccountPanel(gui::Root* root, std::string titlePicture);

    bool init() override;

protected:
    /// `box` is where the box stands, in fractions of the panel; its label stands on the same line.
    engine::EditBox* addAccountRow(engine::Vec2 box, const std::string& placeholderKey);
    engine::EditBox* addPasswordRow(engine::Vec2 box, const std::string& labelKey);

    virtual void onConfirmBtnClick() = 0;
    virtual void onCancelClicked() = 0;

    gui::Widget* m_frame = nullptr;

private:
    engine::EditBox* addRow(engine::Vec2 box, const std::string& labelKey, const std::string& placeholderKey);

    std::string m_titlePicture;
};
