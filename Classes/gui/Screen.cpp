/*
 * Builds what screens share: placeholder styles, text colours, positions beside a node and the
 * check of the player's gold. Both forms of requireGold use one test and differ only in the
 * recharge offer that they raise.
 */
#include "Classes/gui/Screen.h"

namespace {

bool hasGold(int price) {
    // Gold equal to the price is enough.
    return thePlayer().queryInt("money") >= price;
}

}  // namespace

FontStyleMap tag1(const std::string& value, const std::string& fontKey) {
    return {{"*tag1*", {value, fontKey}}};
}

FontStyleMap tag1(int value, const std::string& fontKey) {
    return tag1(std::to_string(value), fontKey);
}

void setStyledText(FontText* widget, const std::string& text, const FontStyleMap& styles) {
    widget->setText(gui::getMessageString(text, styles));
    gui::setContentFont(widget, styles);
}

std::string qualityColour(const std::string& quality) {
    return json::asString(tables().quality(), quality, "color");
}

// The quality of plain things, whose names are white.
constexpr char kPlainQuality[] = "1";

std::string inkOnParchment(const Json::Value& item) {
    const std::string quality = json::asString(item, "quality");
    if (quality.empty() || quality == kPlainQuality) return kParchmentInk;
    const std::string colour = qualityColour(quality);
    // A quality without a colour in the table falls back to the ink too, so the result is never
    // empty.
    return colour.empty() ? kParchmentInk : colour;
}

Placement rightOf(const engine::Node* sibling, float gap) {
    const Rect box = sibling->boundingBox();
    // A sibling whose box ends at x 50, with a gap of 5, gives x 55.
    return at(box.maxX() + gap, box.centre().y).anchor(kLeft);
}

Placement rightOfParent(const engine::Node* parent, float gap) {
    // A child's position counts in its parent's own points, so this takes the unscaled size: 80 by
    // 30 with a gap of 5 gives (85, 15).
    const Size size = parent->getContentSize();
    return at(size.width + gap, size.height / 2).anchor(kLeft);
}

bool requireGold(int price) {
    if (hasGold(price)) return true;
    ui().showChargeConfirmForm();
    return false;
}

bool requireGold(int price, const std::string& messageID) {
    if (hasGold(price)) return true;
    ui().offerRecharge(messageID);
    return false;
}
