// The dark board on which an event is told, with an icon, a title and a wrapped text.
#pragma once

#include "tarsex/tarsex_gui/common/FontStyle.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

class FontText;

class EventForm : public DialogBase {
public:
    using DialogBase::DialogBase;

    bool init() override;

    /// The picture keeps the scale of the first icon.
    virtual void setIcon(const std::string& picture) { m_icon->setPicture(picture); }
    void setTitle(const std::string& text, const FontStyleMap& tags = {});
    void setTip(const std::string& text, const FontStyleMap& tags = {});

    void bindEvtConfirm(auto* listener, auto handler) { m_confirmEvent.bind(listener, std::move(handler)); }
    void bindEvtEscape(auto* listener, auto handler) { m_escapeEvent.bind(listener, std::move(handler)); }

protected:
    void addConfirmButton(engine::Callback<BaseObject*, const vek::EventArg&> onClick);
    /// Fires the player's answer and closes the form.
    void answer(const vek::Event<>& event, const vek::EventArg& click);

    vek::Event<> m_confirmEvent{this};
    vek::Event<> m_escapeEvent{this};

private:
    Widget* m_board = nullptr;
    Widget* m_icon = nullptr;
    FontText* m_title = nullptr;
    FontText* m_tip = nullptr;
};
