#include "Classes/gui/scene/Tale/TalePages.h"

#include <algorithm>

#include "Classes/Keltra.h"
#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoginBackground.h"

namespace {

constexpr Size kLegendPanel{960, 640};
constexpr Size kRaidPanel{960, 740};
constexpr Size kMorningPanel{1000, 556};
constexpr float kSlideSeconds = 5;
constexpr int kBandOpacity = 100;
// Where the shade under the lines ends, in the raid's share of its panel's height and in the dawn's panel
// points: the dawn's band rose 0.39 of its panel from 40 points below the panel's foot.
constexpr float kRaidBandTop = 0.36f;
constexpr float kMorningBandTop = 0.39f * kMorningPanel.height - 40;
constexpr float kTitleSeconds = 3;

std::string scenePicture(const std::string& name) {
    return "datas/picture/ui/back_image/scene/" + name + ".jpg";
}

// The place of line number `row` of a text that starts at a fraction of its parent's height.
Placement lineAt(const engine::Node* parent, float heightFraction, int row) {
    return at(parent, 0.5f, heightFraction).offset(0, -kTaleLinePitch * row);
}

}  // namespace

bool Tale1Form::init() {
    if (!Form::init()) return false;
    auto* panel = addTextPanel(kLegendPanel);
    addTouchHint(panel, {740, 85}, kTaleTextZ);
    std::vector<Line> lines;
    for (int row = 0; row < 5; ++row) lines.push_back({1 + row, lineAt(panel, row < 3 ? 0.7f : 0.6f, row)});
    reveal(panel, std::move(lines), "white_2");
    return true;
}

gui::Root* Tale1Form::makeNextPage() const {
    return engine::create<Tale5Scene>();
}

bool Tale5Form::init() {
    if (!Form::init()) return false;
    // Grows by one factor, so that it covers the window all the way down its slide.
    auto* picture = addImage(this, scenePicture("scene_kaichang1"), at(this, 0.5f, 0).anchor(kBottom));
    const float cover = std::max(windowScaleX(), windowScaleY());
    picture->setScale(cover);
    picture->runAction(act::moveTo(kSlideSeconds, {getWidth() / 2, -100 * cover}));

    auto* panel = addTextPanel(kRaidPanel);
    addFootBand(panel, kRaidBandTop * kRaidPanel.height, kBandOpacity);
    addTouchHint(panel, {850, 185}, kTaleTextZ);
    showSegments(panel, {480, 220}, {{6, 7}, {8, 9}, {10, 11, 12}}, 4);
    return true;
}

gui::Root* Tale5Form::makeNextPage() const {
    return engine::create<Tale2Scene>();
}

bool Tale2Form::init() {
    if (!Form::init()) return false;
    // Grows by one factor, so that it covers the window all the way along its slide.
    auto* picture = addImage(this, scenePicture("scene_kaichang2"), at(this, 0, 0.5f).anchor(kLeft));
    const float cover = std::max(windowScaleX(), getHeight() / kMorningPanel.height);
    picture->setScale(cover);
    picture->runAction(act::moveTo(kSlideSeconds, {-40 * cover, getHeight() / 2}));

    auto* panel = addTextPanel(kMorningPanel);
    addFootBand(panel, kMorningBandTop, kBandOpacity);
    addTouchHint(panel, {865, 95}, kTaleTextZ);
    showSegments(panel, {500, 130}, {{13, 14}, {15, 16}}, 5);
    return true;
}

gui::Root* Tale2Form::makeNextPage() const {
    return engine::create<Tale4Scene>();
}

bool Tale4Form::init() {
    if (!Form::init()) return false;
    // The shade runs from the top of the window to its foot, under lines as large as the boards.
    auto* background = addLoginBackground(this);
    addDarkBand(background, {background->getWidth() / 2, background->getHeight()}, 128, centreOf(background));
    Widget* stage = addDesignStage(this);
    addTouchHint(stage, {650, 145}, 0);
    std::vector<Line> lines;
    for (int row = 0; row < 4; ++row) {
        lines.push_back({17 + row, lineAt(stage, row < 2 ? 0.75f : 0.7f, row).anchor(kTop)});
    }
    lines.push_back({21, at(stage, 0.5f, 0.4f).anchor(kTop)});
    reveal(stage, std::move(lines), "white_1");
    return true;
}

gui::Root* Tale4Form::makeNextPage() const {
    return engine::create<Tale3Scene>();
}

bool Tale3Form::init() {
    if (!Form::init()) return false;
    clickTarget = true;
    // The chart is a plate, seen whole as a board is; the table's edges are drawn out to the window's.
    addImage(this, scenePicture("scene_xuzhang"), onScreenY(0, 0, ALIGN_CENTER));
    scheduleOnce(&Tale3Form::gameStep, kTitleSeconds);
    return true;
}

bool Tale3Form::onTouchBegan(engine::Touch*) {
    if (m_ready) Keltra::instance()->changeStatus(GBS_IN_GAME);
    return true;
}
