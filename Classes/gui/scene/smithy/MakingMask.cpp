/*
 * Covers a form while something is being made, plays the bar and reports when it has reached a
 * stop. The owner calls `cover`, then `fill` repeatedly, and finally `uncover`; the picture exists
 * only between the first and the last. The bar's progress is kept here as a fraction from 0 to 1,
 * so it can rest partway and go on later. A helper opens the tip that names the finished item.
 */
#include "Classes/gui/scene/smithy/MakingMask.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/form/MessageTips.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

constexpr std::uint8_t kMaskOpacity = 200;
constexpr Size kBarSize{132, 30};
constexpr int kBarTop = 3;
constexpr int kBarMaximum = 100;

}  // namespace

MakingMask::MakingMask(gui::Root* root, engine::Size size, std::string textKey, gui::Placement textPlace,
                       gui::Placement barPlace)
    : ClickableWidget(root), m_textKey(std::move(textKey)), m_textPlace(textPlace), m_barPlace(barPlace) {
    setTextureRect(Rect{0, 0, size.width, size.height});
}

bool MakingMask::init() {
    if (!ClickableWidget::init()) return false;
    setColor(engine::kBlack);
    setOpacity(kMaskOpacity);
    // The text is no click target, while the mask itself is one, so the mask is what answers a
    // tap.
    add<gui::StaticText>(this, m_textPlace.z(1), tr(m_textKey))->clickTarget = false;
    m_bar = add<gui::ProgressBar>(this, m_barPlace.z(1),
                                  gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", kBarSize),
                                  "all_zitiaolashen.png", "all_zitiaoyuanjiao.png");
    m_bar->setTopInterval(kBarTop);
    m_bar->setMaxValue(kBarMaximum);
    clickTarget = true;
    setVisible(false);
    return true;
}

void MakingMask::cover(const gui::Placement& picturePlace) {
    // Drops the picture of a former cover first, so covering twice never leaves two of them.
    uncover();
    m_picture = addImage(this, smithy::kFirstFrame, picturePlace.z(1));
    setVisible(true);
    moveReceiver = true;
    m_progress = 0;
    m_bar->setPercent(0);
}

void MakingMask::uncover() {
    // Without a picture this step is skipped, so uncovering a mask that isn't covered does no
    // harm.
    if (gui::Image* picture = m_picture) picture->removeFromParent();
    m_picture = nullptr;
    setVisible(false);
    moveReceiver = false;
}

// With a stop of 0.5 and steps of 0.3, the first call shows 0.3 and returns false; the second
// reaches 0.6, shows 0.5 and returns true.
bool MakingMask::fill(float step, float stop) {
    m_progress += step;
    if (m_progress < stop) {
        m_bar->setPercent(m_progress);
        return false;
    }
    m_bar->setPercent(stop);
    // A partial stop is kept without the overshoot, so a later call with a higher stop goes on
    // from there.
    m_progress = stop >= 1 ? 0 : stop;
    return true;
}

namespace smithy {

MessageTips* showMadeItem(const std::string& icon, const std::string& sentence, const std::string& name,
                          const std::string& colour, const std::string& qualityIcon) {
    MessageTips* tips = ui().createMessageTips();
    if (!tips) return nullptr;
    tips->setImage(icon);
    tips->setText(sentence, name, colour);
    tips->setQualityIcon(qualityIcon);
    return tips;
}

}  // namespace smithy
