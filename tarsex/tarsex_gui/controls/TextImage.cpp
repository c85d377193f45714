#include "tarsex/tarsex_gui/controls/TextImage.h"

#include "engine/action/Actions.h"
#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace act = engine::act;

namespace {

constexpr engine::Color3 kFlashColor{248, 15, 37};
constexpr float kTintSeconds = 0.1f;
constexpr int kFlashCount = 3;

}  // namespace

bool TextImage::init() {
    Image::init();  // the text is worth showing even without its picture
    m_textNode = gui::add<gui::StaticText>(this, gui::centreOf(this).exact().z(2), " ");
    return true;
}

void TextImage::setText(const std::string& text, bool animate) {
    m_text = text;
    if (!m_textNode) return;
    if (animate) {
        flash();
    } else {
        showText();
    }
}

void TextImage::setText(int number, bool animate) {
    setText(vek::VekString::int2String(number), animate);
}

void TextImage::setText(float number, bool animate) {
    setText(vek::VekString::double2String(number), animate);
}

void TextImage::flash() {
    // In the middle of an earlier flash the node's colour is a passing red, which must not be kept.
    const bool flashing = m_textNode->runningActionCount() > 0;
    const engine::Color3 resting = flashing ? m_textNode->getForeColor() : m_textNode->getColor();
    auto* pulse = act::sequence(act::tintTo(kTintSeconds, kFlashColor), act::tintTo(kTintSeconds, resting));
    m_textNode->runAction(
        act::sequence(act::repeat(pulse, kFlashCount), act::call(this, &TextImage::showText)));
}

void TextImage::showText() {
    m_textNode->setText(m_text);
}
