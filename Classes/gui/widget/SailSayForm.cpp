/*
 * Fills a row with clouds in one of three layouts, then shifts, moves or trims them. While clouds
 * are added, m_width follows the right edge of the latest one, and what remains at the end is the
 * row's width.
 */
#include "Classes/gui/widget/SailSayForm.h"

#include "Classes/gui/Screen.h"

namespace gui {
namespace {

constexpr char kCloud1[] = "ocean_baiyun1.png";
constexpr char kCloud2[] = "ocean_baiyun2.png";
constexpr char kCloud3[] = "ocean_baiyun3.png";

constexpr const char* kRow[] = {kCloud1, kCloud3, kCloud2, kCloud3, kCloud1};

constexpr struct {
    const char* picture;
    Vec2 corner;
} kScattered[] = {
    {kCloud2, {0, 400}},   {kCloud1, {300, -30}}, {kCloud1, {200, 500}}, {kCloud3, {350, 320}},
    {kCloud2, {680, 600}}, {kCloud2, {790, 500}}, {kCloud3, {700, 230}}, {kCloud1, {790, -50}},
};

}  // namespace

bool SailSayForm::init() {
    switch (m_layout) {
        case SAYLAYOUT_UP: SailSayLayoutUP(); break;
        case SAYLAYOUT_DOWN: SailSayLayoutDown(); break;
        case SAYLAYOUT_WORLD: WorldSayLayout(); break;
    }
    return true;
}

// Each cloud starts where the one before ended, because addCloud moves m_width on: scaled widths
// of 100 and 80 put the third at x 180.
void SailSayForm::SailSayLayoutUP() {
    // A cloud is as large as the boards around it.
    for (const char* picture : kRow) addCloud(picture, {m_width, m_height}, windowFitScale());
}

// The row's width ends as the right edge of the last entry in kScattered, so the order of that
// table matters.
void SailSayForm::WorldSayLayout() {
    // The places are the map's own points: the clouds hang on the map, under its checkpoints, and grow with
    // it.
    for (const auto& [picture, corner] : kScattered) addCloud(picture, corner, 1);
}

void SailSayForm::addCloud(const char* picture, Vec2 corner, float scale) {
    Widget* image = addImage(this, picture, at(corner).anchor(kBottomLeft).scaled(scale));
    m_clouds.push_back({image, corner.x});
    m_width = corner.x + image->getWidth() * image->getScale();
}

// An index out of range does nothing. m_width stays as it was, so a trimmed row still travels its
// full distance.
void SailSayForm::SetSurplusSayImg(int first) {
    if (first < 0 || first >= std::ssize(m_clouds)) return;
    const auto surplus = m_clouds.begin() + first;
    for (auto cloud = surplus; cloud != m_clouds.end(); ++cloud) cloud->image->removeFromParent();
    m_clouds.erase(surplus, m_clouds.end());
}

// Counting from baseX and not from the current x keeps repeated calls from adding up.
void SailSayForm::SetSaysPoint() {
    for (const auto& [image, baseX] : m_clouds) place(image, at(baseX + m_width, image->getPositionY()));
}

void SailSayForm::RunSayAction(float dx, float seconds) {
    for (const Cloud& cloud : m_clouds) cloud.image->runAction(act::moveBy(seconds, {dx, 0}));
}

}  // namespace gui
