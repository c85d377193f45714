// One game server in the grid of the server list.
#pragma once

#include "tarsex/tarsex_gui/controls/SimpleBtn.h"

class ServerItem : public gui::SimpleBtn {
public:
    ServerItem(gui::Root* root, engine::SpriteFrame* picture, const std::string& caption, int serverId)
        : SimpleBtn(root, picture, caption), m_serverId(serverId) {}

    int getServerId() const { return m_serverId; }
    void setSelect(bool selected) { setColor(selected ? gui::kPressedTint : gui::kNormalTint); }

private:
    int m_serverId;
};
