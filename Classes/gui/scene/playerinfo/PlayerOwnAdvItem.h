// One adventurer of the team on the player card, or an empty place.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class Teammate;

namespace Json {
class Value;
}

namespace gui {
class Image;
}

class PlayerOwnAdvItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{352, 117};

    PlayerOwnAdvItem(gui::Root* root, bool showBack) : Widget(root), m_showBack(showBack) {}

    bool init() override;
    /// Takes the back picture away, so that the rows alternate.
    void setIsShowBack();
    void setTeammate(const Teammate* teammate);
    /// Another player's adventurer, as "pList" of "getFriendInfo" has it.
    void update(const Json::Value& entry);
    using Widget::update;

    /// 0 unless `update` filled the card.
    int m_level = 0;

private:
    void setInfo(const std::string& icon, const std::string& name, int quality, int level, int occ,
                 int subOcc, int fightValue);

    bool m_showBack;
    gui::Image* m_pBackImg = nullptr;
    gui::Image* m_pCellImg = nullptr;
};
