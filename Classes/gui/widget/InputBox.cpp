/*
 * Creates an edit box over a background picture; the shorter overload measures the picture and
 * hands over to the other.
 */
#include "Classes/gui/widget/InputBox.h"

#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

engine::EditBox* addInputBox(gui::Widget* parent, const std::string& picture, int fontSize,
                             const Placement& placement) {
    engine::SpriteFrame* frame = utils::getSpriteFrame(picture);
    // Without a frame there is nothing to measure, so the box gets a default Size.
    return addInputBox(parent, picture, frame ? frame->getOriginalSize() : Size{}, fontSize, placement);
}

engine::EditBox* addInputBox(gui::Widget* parent, const std::string& picture, Size size, int fontSize,
                             const Placement& placement) {
    auto* box = engine::create<engine::EditBox>(size, utils::getSpriteFrame(picture));
    box->setFont(gui::g_pszDefFont, fontSize);
    box->setFontColor(engine::kWhite);
    return attach(parent, box, placement);
}
