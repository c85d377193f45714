#include "Classes/gui/widget/CoinBar.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr int kLargestInFull = 99'999'999;
constexpr int kShortUnit = 10'000;

}  // namespace

CoinBar::CoinBar(gui::Root* root, const std::string& background, std::string icon)
    : Image(root, utils::getPicture(background)), m_icon(std::move(icon)) {}

bool CoinBar::init() {
    Image::init();
    addImage(this, m_icon, at(this, 0, 0.5f).z(1));
    m_pNumText = add<gui::StaticText>(this, centreOf(this).z(2), "");
    return true;
}

void CoinBar::setNum(int num) {
    m_pNumText->setText(num <= kLargestInFull ? std::to_string(num) : std::to_string(num / kShortUnit) + "W");
}
