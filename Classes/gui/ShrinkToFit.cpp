#include "Classes/gui/ShrinkToFit.h"

#include <algorithm>
#include <cstdlib>

#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

/// A name that needs no more shrinking than this stays on one line.
constexpr float kLeastOneLineScale = 0.85f;

float scaleToFit(engine::Size size, engine::Size room) {
    return std::min({1.0f, room.width / size.width, room.height / size.height});
}

/// The space nearest the middle of `words`, or -1.
std::ptrdiff_t middleSpace(const std::string& words) {
    const auto middle = static_cast<std::ptrdiff_t>(words.size() / 2);
    std::ptrdiff_t best = -1;
    for (std::ptrdiff_t i = 0; i < std::ssize(words); ++i) {
        if (words[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    }
    return best;
}

}  // namespace

// Each way is measured before the label is rendered in the one chosen.
void fitOnTwoLines(FontText* label, engine::Size room) {
    std::string words = label->getRawText();
    std::ranges::replace(words, '\n', ' ');
    const float oneLine = scaleToFit(label->sizeWith(words), room);
    const std::ptrdiff_t space = middleSpace(words);
    float twoLines = 0;
    if (oneLine < kLeastOneLineScale && space >= 0) {
        words[space] = '\n';
        twoLines = scaleToFit(label->sizeWith(words), room);
        if (twoLines <= oneLine) words[space] = ' ';
    }
    label->setText(words);
    label->setScale(std::max(oneLine, twoLines));
}

void widenToText(gui::Widget* plate, const engine::Node* text, float margin) {
    const float wanted = text->getWidth() * text->getScaleX() + 2 * margin;
    plate->stretchTo({std::max(plate->getWidth(), wanted), plate->getHeight()});
}
