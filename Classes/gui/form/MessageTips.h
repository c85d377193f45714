// The pop-up that presents a newly made item: its picture with a quality badge, a sentence and a button.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class MessageTips : public gui::Form {
public:
    using Form::Form;

    bool init() override;

    void setImage(const std::string& picture);
    /// An empty name hides the badge, which in any case shows only on a picture.
    void setQualityIcon(const std::string& picture);
    /// Shows the first `highlight` of the text in the style `fontKey`.
    void setText(const std::string& text, const std::string& highlight, const std::string& fontKey);

    /// The pop-up closes once the handlers have run.
    void bindEvtonConfirmCallBack(auto* listener, auto handler) {
        m_evtConfirm.bind(listener, std::move(handler));
    }
    void unbindEvtonConfirmCallBack(const engine::Trackable* listener, engine::MethodId handler) {
        m_evtConfirm.unbind(listener, handler);
    }

private:
    void onConfirmClicked(BaseObject* sender, const vek::EventArg& arg);

    vek::Event<> m_evtConfirm{this};
    gui::Image* m_itemPicture = nullptr;
    gui::Image* m_qualityBadge = nullptr;
    FontText* m_messageText = nullptr;
};
