/*
 * Shows a value as a picture cut to length over a background. setValue() turns the value into a
 * fraction of the maximum, and setPercent() cuts the bar, writes the text and moves the tag to the
 * bar's new end. The timed setValue() has stepValue() repeat this until the target is reached. The
 * bar and the text exist only after init(), which the setters that redraw rely on.
 */
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

#include <algorithm>

#include "tarsex/tarsex_gui/controls/SpliceImageWith1.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith3.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace gui {
namespace {

constexpr float kFullestFraction = 0.99f;

}  // namespace

ProgressBar::ProgressBar(Root* root, PictureSource background, std::string barImage, std::string barEndImage)
    : Pressable(root),
      m_background(std::move(background)),
      m_sBarImage(std::move(barImage)),
      m_sBarEndImage(std::move(barEndImage)) {}

bool ProgressBar::init() {
    if (!m_background.showOn(*this)) return false;
    m_pBar = makeBar();
    m_pText = createInst<StaticText>(getRoot(), "0%");
    if (!m_pBar || !m_pText) return false;

    addChild(m_pBar);
    m_pBar->setAnchorPoint({0, 0.5f});
    m_pBar->setPosition({m_iLeftInterval, getHeight() / 2});
    addChild(m_pText);
    m_pText->setPosition(getContentSize().centre());
    setPercent(0);
    return true;
}

// The bar's picture

engine::Size ProgressBar::barSize() const {
    return {getWidth() - 2 * m_iLeftInterval, getHeight() - 2 * m_iTopInterval};
}

Widget* ProgressBar::makeBar() const {
    // Without a picture a plain widget stands in, so that the bar can still be placed and cut like
    // the others.
    if (m_sBarImage.empty()) return createInst<Widget>(getRoot());
    if (m_sBarEndImage.empty())
        return createInst<SpliceImageWith1>(getRoot(), m_sBarImage, engine::Rect{{}, barSize()});
    return createInst<SpliceImageWith3>(getRoot(), m_sBarEndImage, m_sBarImage, barSize());
}

void ProgressBar::resizeBar(engine::Size size) {
    if (auto* capped = dynamic_cast<SpliceImageWith3*>(m_pBar)) capped->setNewSize(size);
    if (auto* plain = dynamic_cast<SpliceImageWith1*>(m_pBar)) plain->setNewRect({{}, size});
}

void ProgressBar::setLeftInterval(int left, int shift, int grow) {
    if (std::exchange(m_iLeftInterval, left) == left) return;
    // barSize() already uses the new inset here.
    resizeBar({barSize().width + grow, barSize().height});
    m_pBar->setPosition({left - shift, getHeight() / 2});
    // setPercent() adds the shift to the full length: a width of 200 with an inset of 10 and a
    // shift of 4 gives 200 - 20 + 4 = 184.
    m_iLeftShift = shift;
}

void ProgressBar::setTopInterval(int top) {
    if (std::exchange(m_iTopInterval, top) != top) resizeBar(barSize());
}

void ProgressBar::setTagImage(Widget* image) {
    m_pTagImage = image;
    m_pBar->addChild(image);
    image->setAnchorPoint({1, 0});
    placeTag();
}

void ProgressBar::placeTag() {
    if (m_pTagImage)
        m_pTagImage->setPosition(std::trunc(m_tagOffset.x + m_pBar->getWidth()), std::trunc(m_tagOffset.y));
}

// The value

void ProgressBar::setMaxValue(int value) {
    m_iMaxValue = std::max(value, 0);
}

float ProgressBar::fractionOf(float value) const {
    // A maximum of 0 counts as full, which also avoids dividing by it.
    return m_iMaxValue == 0 ? 1 : value / m_iMaxValue;
}

void ProgressBar::setValue(int value) {
    m_iValue = std::max(value, 0);
    setPercent(fractionOf(m_iValue));
}

void ProgressBar::setValue(int value, float seconds) {
    unschedule(&ProgressBar::stepValue);
    value = std::max(value, 0);
    // Whole percents decide whether to animate: at a maximum of 300, 10 to 11 stays at 3 and shows
    // at once, 10 to 12 reaches 4 and fills. The zero maximum must be tested before this divides.
    const auto wholePercent = [this](long long amount) { return 100 * amount / m_iMaxValue; };
    if (m_iMaxValue == 0 || seconds <= 0 || wholePercent(value) <= wholePercent(m_iValue))
        return setValue(value);

    m_fSpeed = (value - m_iValue) / seconds;
    // The target is the value from now on, so getValue() reports it during the fill while
    // m_fCurValue follows what is drawn.
    m_fCurValue = std::exchange(m_iValue, value);
    schedule(&ProgressBar::stepValue);
}

void ProgressBar::stepValue(float seconds) {
    m_fCurValue = std::min<float>(m_fCurValue + seconds * m_fSpeed, m_iValue);
    setPercent(fractionOf(m_fCurValue));
    if (m_fCurValue >= m_iValue) unschedule(&ProgressBar::stepValue);
}

void ProgressBar::setPercent(float fraction) {
    // Written this way round, the test also turns away NaN.
    if (!(fraction >= 0)) return;
    if (fraction >= 1) fraction = kFullestFraction;
    const int full = static_cast<int>(getWidth()) - 2 * m_iLeftInterval + m_iLeftShift;
    m_pBar->setTextureRect({0, 0, static_cast<int>(fraction * full), barSize().height});
    m_pText->setText(m_bShowPercent ? std::to_string(static_cast<int>(fraction * 100)) + "%"
                                    : std::to_string(m_iValue));
    placeTag();
}

void ProgressBar::setShowNum(int number) {
    if (number < 0) return;
    if (!m_bShowPercent) m_iValue = number;
    m_pText->setText(m_bShowPercent ? std::to_string(100LL * number) + "%" : std::to_string(number));
    placeTag();
}

// Clicks

bool ProgressBar::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    setColor(kPressedTint);
    // Losing the capture calls resume() through onUncaped(), so the tint does not stay on.
    capture({this, &ProgressBar::onUncaped});
    return true;
}

void ProgressBar::resume() {
    setColor(kNormalTint);
    m_bPressed = false;
}

}  // namespace gui
