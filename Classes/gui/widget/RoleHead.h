// A player's head in its frame, with the VIP badge on the picture's lower right corner.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class VIPImage;

class RoleHead : public gui::Image {
public:
    /// A `size` of zero leaves frame and picture at their own sizes; otherwise the frame is scaled to it
    /// and the picture to `pictureSize`.
    RoleHead(gui::Root* root, std::string frame, engine::Size size = {}, engine::Size pictureSize = {});

    bool init() override;

    /// The picture of a role's "imgID" and its VIP level, 0 for none.
    void show(const std::string& picture, int vipLevel);

    gui::Image* picture() const { return m_picture; }
    VIPImage* badge() const { return m_badge; }

private:
    engine::Size m_size;
    engine::Size m_pictureSize;
    gui::Image* m_picture = nullptr;
    VIPImage* m_badge = nullptr;
};
