// The card of a player: portrait and VIP badge, name, level, whether online, experience, eight counters and
// the team. It shows the own player as it opens; `update` fills it with another player's details.
#pragma once

#include <vector>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/form/Frame.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class ShowPlayerInfoItem;
class VIPImage;

namespace Json {
class Value;
}

namespace gui {
class ProgressBar;
class ScrollView;
}  // namespace gui

class PlayerInfoForm : public gui::Form {
public:
    static constexpr int kRowCount = 8;

    struct Parts : FrameParts {
        gui::Widget* innerBoard;
        gui::Image* headFrame;
        gui::Image* headImg;
        FontText* nameText;
        FontText* levelText;
        FontText* onlineText;
        gui::Image* expLabel;
        gui::ProgressBar* expBar;
        std::vector<ShowPlayerInfoItem*> infoItems;
        gui::Image* teamTitleImg;
        gui::Button* uploadHeadBtn;
        gui::Widget* teamBoard;
        gui::ScrollView* teamList;
    };
    using Layer = LayoutAdapter<Parts>;
    using Form::Form;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    void downAction();
    void upAction();
    /// The team: the player's own, or empty places until `update` brings another player's.
    void showTeammateInfo(bool own);
    /// Another player's card, from a "getFriendInfo" reply.
    void update(Json::Value details);
    using Form::update;

    const std::vector<ShowPlayerInfoItem*>& rows() const { return m_parts.infoItems; }
    gui::ScrollView* teamList() const { return m_parts.teamList; }

private:
    void buildHead();
    void buildRows();
    void setPlayerPosition();
    void Exit() { dispose(); }

    Parts m_parts{};
    VIPImage* m_pVipImg = nullptr;
};
