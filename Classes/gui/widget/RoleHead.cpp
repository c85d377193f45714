#include "Classes/gui/widget/RoleHead.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/VIPImage.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr char kNoPicture[] = "npc_player_m1.png";

/// Scales a node to show at `size`, leaving it as it is for a size of zero.
void fit(engine::Node* node, Size size) {
    if (size.width <= 0 || node->getWidth() <= 0 || node->getHeight() <= 0) return;
    node->setScaleX(size.width / node->getWidth());
    node->setScaleY(size.height / node->getHeight());
}

}  // namespace

RoleHead::RoleHead(gui::Root* root, std::string frame, Size size, Size pictureSize)
    : Image(root, utils::getPicture(frame)), m_size(size), m_pictureSize(pictureSize) {}

bool RoleHead::init() {
    Image::init();
    fit(this, m_size);
    // The frame's own centre, a point right and down where the picture sits in the frame's hollow.
    m_picture = addImage(this, kNoPicture, at(this, 0.5f, 0.5f));
    fit(m_picture, m_pictureSize);
    m_badge = add<VIPImage>(m_picture, at(m_picture, 1, 0).anchor(kBottomRight).hidden());
    return true;
}

void RoleHead::show(const std::string& picture, int vipLevel) {
    m_picture->setPicture(picture);
    fit(m_picture, m_pictureSize);
    m_badge->showLevel(vipLevel);
}
