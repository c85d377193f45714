/*
 * Hands the parent, the placement and the widget's own arguments to `add`, and returns the new
 * widget under its own type so that the caller can go on setting it up. stripFrame is the
 * exception: it has no parent and turns spliced pixels into a texture and a sprite frame.
 */
#include "tarsex/tarsex_gui/Build.h"

namespace gui {

Widget* addGroup(Widget* parent, engine::Size size, const Placement& placement) {
    auto* group = add<Widget>(parent, placement);
    group->setContentSize(size);
    return group;
}

Image* addImage(Widget* parent, const std::string& picture, const Placement& placement) {
    return add<Image>(parent, placement, utils::getPicture(picture));
}

Button* addButton(Widget* parent, const std::string& picture, const Placement& placement) {
    return add<Button>(parent, placement, utils::getPicture(picture));
}

FontText* addText(Widget* parent, const std::string& text, const TextStyle& style,
                  const Placement& placement) {
    // The text comes last, so that it is rendered only once.
    auto* widget = add<FontText>(parent, placement, "", style.fontKey, style.size);
    // The width is 0 unless the style gives one, and is handed on even then.
    widget->setTextArea(style.wrapWidth);
    widget->setText(text);
    return widget;
}

SpliceImageWith9* addPanel(Widget* parent, const std::string& baseName, int pieceType, engine::Size size,
                           const Placement& placement) {
    return add<SpliceImageWith9>(parent, placement, baseName, pieceType, size);
}

SpliceImageWith3* addStrip(Widget* parent, const std::string& cap, const std::string& middle,
                           engine::Size size, const Placement& placement) {
    return add<SpliceImageWith3>(parent, placement, cap, middle, size);
}

SpliceImageWith1* addTiled(Widget* parent, const std::string& piece, engine::Size size,
                           const Placement& placement) {
    // The rectangle starts at the origin, so `size` alone sets its extent.
    return add<SpliceImageWith1>(parent, placement, piece, engine::Rect({}, size));
}

engine::SpriteFrame* stripFrame(const std::string& cap, const std::string& middle, engine::Size size) {
    // The size is resolved against the cap first, so spliceThree gets the result and not the
    // caller's value.
    engine::Bitmap pixels = spliceThree(cap, middle, "", resolveAutoSize(size, cap));
    // The texture takes over the pixels, so `pixels` must not be used after this.
    return engine::create<engine::SpriteFrame>(engine::make<engine::Texture>(std::move(pixels)));
}

}  // namespace gui
