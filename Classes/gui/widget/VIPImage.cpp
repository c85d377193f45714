#include "Classes/gui/widget/VIPImage.h"

#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr int kTopLevel = 9;

std::string badgeOf(int level) {
    return "pay_" + std::to_string(level) + ".png";
}

}  // namespace

VIPImage::VIPImage(gui::Root* root) : Image(root, utils::getPicture(badgeOf(1))) {}

void VIPImage::setItem(int level) {
    m_level = level;
    if (level >= 1 && level <= kTopLevel) setPicture(badgeOf(level));
}

void VIPImage::showLevel(int level) {
    setVisible(level > 0);
    if (level > 0) setItem(level);
}
