// The card that takes the player bar's place among friends: whose harbour this is, and how they stand.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class VIPImage;

namespace gui {
class Button;
}

class FriendInfoItem : public gui::Image {
public:
    struct Figures {
        int imgID;
        int level;
        int vipLevel;
        int fightValue;
        std::string friendship;
        int rank;  ///< 0 for none
    };

    explicit FriendInfoItem(gui::Root* root) : Image(root, "main_xinxikuang1.png") {}
    bool init() override;

    void show(const Figures& figures);

    gui::Button* m_headBtn = nullptr;

private:
    FontText* m_levelText = nullptr;
    FontText* m_fightText = nullptr;
    FontText* m_friendText = nullptr;
    FontText* m_rankText = nullptr;
    VIPImage* m_vipImage = nullptr;
};
