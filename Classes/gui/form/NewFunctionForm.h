// The queued pop-up that announces something newly opened: an icon, a title, a text and a confirm button.
#pragma once

#include <json/forwards.h>

#include "tarsex/tarsex_gui/forms/DialogBase.h"

class FontText;

// Made by UIFactory::showNewFunctionForm, then filled by the caller.
class NewFunctionForm : public DialogBase {
public:
    static constexpr int kInfoSize = 24;

    using DialogBase::DialogBase;

    bool init() override;
    /// Waits while a story dialogue on its screen still speaks: the announcement would cover its lines.
    void show() override;

    // Takes the title and the text from a record of the new-function or the new-cabin table.
    void describe(const Json::Value& record);

    // Each replaces the default title. The part `highlight` of the text is set off in yellow.
    void setTitle(gui::Widget* title);
    void setTitle(const std::string& text, const std::string& highlight = {});
    void setVisibelTitle(bool visible);

    void setInfo(const std::string& text, int fontSize = kInfoSize);
    FontText* infoText() const { return m_infoText; }

    // Each replaces the default icon; an empty picture name leaves that.
    void setIcon(gui::Widget* icon, engine::Vec2 offset = {});
    void setIcon(const std::string& picture);

private:
    void onConfirmBtn(BaseObject* sender, const vek::EventArg& arg);
    bool isAnyDialogueSpeaking() const;
    void showOnceSpoken();

    Widget* m_iconFrame = nullptr;
    FontText* m_titleText = nullptr;
    Widget* m_customTitle = nullptr;
    FontText* m_infoText = nullptr;
};
