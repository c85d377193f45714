/*
 * Builds the card with placeholder figures in init, which show then overwrites from one Figures
 * record. init must run first, since the widgets that show writes to are null until then.
 */
#include "Classes/gui/scene/Home/FriendInfoItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/VIPImage.h"
#include "Classes/login/Server.h"

namespace {

/// The figures stand a gap right of the longest of the captions that the panel's picture carries, "Friend".
constexpr float kFiguresX = 220;

}  // namespace

bool FriendInfoItem::init() {
    Image::init();
    m_headBtn = addButton(this, "npc_player_m1.png", at(80, 106).scaled(0.7f));
    m_levelText = addText(this, "1", "yellow_2", at(96, 39));
    m_fightText = addText(this, "1", "white_3", at(kFiguresX, 134).anchor(kLeft));
    m_friendText = addText(this, "1", "white_3", at(kFiguresX, 92).anchor(kLeft));
    m_rankText = addText(this, "1", "white_3", at(kFiguresX, 50).anchor(kLeft));
    // As a child of the head button, the badge shrinks with it to 0.7 and stays on its bottom
    // right corner.
    m_vipImage = add<VIPImage>(m_headBtn, at(m_headBtn, 1, 0).anchor(kBottomRight));
    return true;
}

void FriendInfoItem::show(const Figures& figures) {
    m_headBtn->setPicture(Server::getRoleImg(figures.imgID));
    m_levelText->setText(std::to_string(figures.level));
    m_vipImage->showLevel(figures.vipLevel);
    m_fightText->setText(std::to_string(figures.fightValue));
    m_friendText->setText(figures.friendship);
    // A rank of 0 is not printed as a number; a worded text takes its place.
    m_rankText->setText(figures.rank == 0 ? tr("item362") : std::to_string(figures.rank));
}
