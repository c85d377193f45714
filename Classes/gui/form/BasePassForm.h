// The pop-up that says that a stage or a sea area has been passed or opened.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

/// A subclass's init() calls this one and then setIconImg().
class BasePassForm : public DialogBase {
public:
    using DialogBase::DialogBase;

    bool init() override;

    void setIconImg(const std::string& picture) { m_iconImg->setPicture(picture); }
    void setText(const std::string& text) { m_textLbl->setText(text); }
    /// Composes the line around the name. The base has a plain wording for a subclass to call.
    virtual void setStageName(const std::string& name) = 0;

protected:
    /// Shows `text` with `name` picked out in red.
    void setTextWithName(const std::string& text, const std::string& name);

    gui::Image* m_board = nullptr;
    gui::Image* m_iconImg = nullptr;
    FontText* m_textLbl = nullptr;
    gui::Button* m_confirmBtn = nullptr;

private:
    void onConfirmBtnClick(BaseObject* sender, const vek::EventArg& arg);
};
