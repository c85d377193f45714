// A holder of the treasure piece searched for: portrait with VIP badge, name, level, fight value and ships,
// and a rob button. A tap on the portrait or the button reaches whoever bound it, with the card as sender.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_utils/Event.h"

class FontText;
class VIPImage;

namespace gui {
class Button;
class Image;
}  // namespace gui

class PreyItem : public gui::Widget {
public:
    PreyItem(gui::Root* root, engine::Rect rect);

    bool init() override;

    /// Shows the holder of the last search whose "rid" this is; the same id again changes nothing.
    void setItem(std::string id);

    void bindEvtRobClick(auto* listener, auto handler) { m_robClick.bind(listener, std::move(handler)); }
    void bindEvtIconClick(auto* listener, auto handler) { m_iconClick.bind(listener, std::move(handler)); }

    gui::Button* robButton() const { return m_robButton; }

    /// The holder's "rid", which a rob names.
    std::string m_holderId;

private:
    FontText* addBar(const std::string& icon, const char* style, engine::Vec2 topMiddle);

    engine::Rect m_rect;
    gui::Image* m_roleImage = nullptr;
    VIPImage* m_vipBadge = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_levelText = nullptr;
    FontText* m_fightText = nullptr;
    FontText* m_shipText = nullptr;
    gui::Button* m_robButton = nullptr;
    vek::Event<> m_robClick{this};
    vek::Event<> m_iconClick{this};
};
