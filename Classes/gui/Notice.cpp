/*
 * Each notice is a child text that starts at or beyond the bar's right edge and moves left until
 * it has left the bar. Its end callback removes it and hides the bar after the last one.
 */
#include "Classes/gui/Notice.h"

#include "Classes/gui/NoticeInfo.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr engine::Color4 kBarColor{49, 47, 47, 200};
constexpr float kBarHeight = 40;
constexpr float kTextY = 18;
constexpr float kTextGap = 100;
constexpr float kScrollSpeed = 80;

}  // namespace

Notice::Notice() : ColorLayer(kBarColor, {winSize().width, kBarHeight}) {
    setVisible(false);
}

void Notice::scroll(const NoticeInfo& notice) {
    setVisible(true);
    FontText* text = addFontText(notice);
    // The way is the start position plus the text's own width, so that its tail clears the left
    // edge too. From 960 with a width of 200 that is 1160 points, or 14.5 seconds.
    const float distance = text->getPositionX() + text->getWidth();
    text->runAction(act::sequence(act::moveBy(distance / kScrollSpeed, {-distance, 0}),
                                  act::call(this, &Notice::onCrossed)));
}

// The text has no root: a notice belongs to no screen and takes no touches.
FontText* Notice::addFontText(const NoticeInfo& notice) {
    auto* text = createInst<FontText>(nullptr, notice.text, "white_1");
    for (const auto& [part, fontKey] : notice.tagFonts) text->addTagText(part, fontKey);
    return attach(this, text, at(getNoticePositionX(), kTextY).anchor(kLeft));
}

float Notice::getNoticePositionX() const {
    if (getChildren().empty()) return getWidth();
    // A newest text ending at 1000 on a bar 960 wide puts the next at 1100. As all move at one
    // speed, the gap lasts.
    return std::max(getWidth(), getChildren().back()->boundingBox().maxX() + kTextGap);
}

void Notice::onCrossed(engine::Node* text) {
    removeChild(text);
    setVisible(!getChildren().empty());
}
