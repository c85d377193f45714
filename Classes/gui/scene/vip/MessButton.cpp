/*
 * Makes a button from the picture of the given name.
 */
#include "Classes/gui/scene/vip/MessButton.h"

#include "tarsex/tarsex_utils/TarsexUtils.h"

MessButton::MessButton(gui::Root* root, const std::string& picture)
    : Button(root, utils::getPicture(picture)) {}
