/*
 * Builds a mark for each prayer up to the global maximum once, and afterwards only switches their
 * visibility, so a change of value creates no nodes.
 */
#include "Classes/gui/widget/PrayerBar.h"

#include "Classes/GlobalData.h"
#include "tarsex/tarsex_gui/Build.h"

namespace gui {
namespace {

constexpr float kFirstMarkX = 24;
constexpr float kMarkPitch = 44;

}  // namespace

PrayerBar::PrayerBar(Root* root, int value)
    : Image(root, utils::getPicture("all_mingshengkuang.png")), m_value(value) {}

bool PrayerBar::init() {
    Image::init();
    for (int i = 0; i < GlobalData::instance()->prayerMaxCount; ++i) {
        const Placement placement = at(kFirstMarkX + i * kMarkPitch, getHeight() / 2).visible(i < m_value);
        m_marks.push_back(addImage(this, "battle_lvtiao.png", placement));
    }
    return true;
}

void PrayerBar::setValue(int value) {
    if (value < 0) return;
    m_value = value;
    // A value above the number of marks lights them all, while getValue still returns the larger
    // number.
    for (int i = 0; i < std::ssize(m_marks); ++i) m_marks[i]->setVisible(i < value);
}

}  // namespace gui
