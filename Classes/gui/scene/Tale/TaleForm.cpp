/*
 * Carries the pages of a story through their texts and on to the next page by taps. A touch that
 * begins on a page goes to onTap(), which completes or advances the text while some is left and
 * calls turnPage() once none is. RevealTaleForm chains the uncovering of one line to the next
 * through an action's callback, while SegmentTaleForm swaps groups of lines on a timer.
 */
#include "Classes/gui/scene/Tale/TaleForm.h"

#include "Classes/gui/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressNode.h"

namespace {

constexpr float kPageFadeSeconds = 2;
constexpr float kRevealSeconds = 0.8f;
// Who taps once reads fast.
constexpr float kHurriedSegmentSeconds = 2;

constexpr Vec2 kHintBob{0, -18};
constexpr float kHintBobSeconds = 0.5f;
constexpr float kHintBaseDrop = 55;

}  // namespace

TaleForm::TaleForm(gui::Root* root) : Form(root) {
    clickTarget = true;
}

bool TaleForm::onTouchBegan(engine::Touch*) {
    onTap();
    return true;
}

void TaleForm::turnPage() {
    desktop().replaceRoot(makeNextPage(), engine::Transition::fade(kPageFadeSeconds));
}

gui::Widget* TaleForm::addTextPanel(Size size) {
    return addGroup(this, size, onScreen(0, 0, ALIGN_CENTER).anchor(kCentre));
}

FontText* TaleForm::makeLine(int number, const char* fontKey) const {
    return createInst<FontText>(
        getRoot(), json::asString(tables().taleText(), "tale_" + std::to_string(number)), fontKey);
}

void TaleForm::addDarkBand(gui::Widget* parent, Size size, std::uint8_t opacity, const Placement& placement) {
    auto* band = addImage(parent, "all_jindukuang.png", placement);
    band->setColor(engine::kBlack);
    band->stretchTo(size);
    band->setOpacity(opacity);
}

void TaleForm::addFootBand(gui::Widget* panel, float top, std::uint8_t opacity) {
    const engine::Rect shown = panel->worldBox();
    const float scale = shown.size.width / panel->getWidth();
    // The window's lower left corner in the panel's own points. An unscaled panel of 1000 by 556
    // in the middle of a 960 by 640 window has its box at (-20, 42), so the foot is (20, -42), and
    // a top of 100 makes the band 142 high.
    const Vec2 foot{-shown.minX() / scale, -shown.minY() / scale};
    addDarkBand(panel, {winSize().width / scale, top - foot.y}, opacity, at(foot).anchor(kBottomLeft));
}

void TaleForm::addTouchHint(gui::Widget* parent, Vec2 point, int zOrder) {
    addImage(parent, "quest_dianji.png", at(point).z(zOrder))
        ->runAction(act::repeatForever(act::thereAndBack(act::moveBy(kHintBobSeconds, kHintBob))));
    addImage(parent, "quest_dianjidi.png", at(point).offset(0, -kHintBaseDrop).z(zOrder));
}

// Line by line

void RevealTaleForm::reveal(gui::Widget* parent, std::vector<Line> lines, const char* fullFontKey) {
    m_parent = parent;
    m_lines = std::move(lines);
    m_fullFontKey = fullFontKey;
    for (const Line& line : m_lines) {
        auto* node = engine::create<engine::ProgressNode>(makeLine(line.number));
        node->setMidpoint(kTopLeft);
        node->setBarChangeRate({0, 1});
        m_revealNodes.push_back(attach(parent, node, line.placement));
    }
    schedule(&RevealTaleForm::startOnceShown);
}

// A line uncovered under the fade that brings the page in would show its words cut across, half drawn, as the
// picture comes up: the lines start once the page is in full view.
void RevealTaleForm::startOnceShown() {
    if (engine::Director::instance().isInTransition()) return;
    unschedule(&RevealTaleForm::startOnceShown);
    runActionText();
}

void RevealTaleForm::runActionText() {
    // Each line calls back here when it is fully out, so this turns true only after the last one,
    // or at once if there are no lines.
    m_finished = m_nextLine == m_revealNodes.size();
    if (m_finished) return;
    m_revealNodes[m_nextLine++]->runAction(act::sequence(act::progressFromTo(kRevealSeconds, 0, 100),
                                                         act::call(this, &RevealTaleForm::runActionText)));
}

void RevealTaleForm::onTap() {
    if (std::exchange(m_finished, true)) return turnPage();
    // Emptying the list also covers a tap under the fade: startOnceShown() later finds 0 nodes
    // with m_nextLine at 0, so the page stays finished and no line is uncovered a second time.
    for (engine::Node* node : std::exchange(m_revealNodes, {})) node->removeFromParent();
    createFont();
}

void RevealTaleForm::createFont() {
    for (const Line& line : m_lines) attach(m_parent, makeLine(line.number, m_fullFontKey), line.placement);
}

// Segment by segment

void SegmentTaleForm::showSegments(gui::Widget* panel, Vec2 top, std::vector<Segment> segments,
                                   float seconds) {
    m_panel = panel;
    m_top = top;
    m_segments = std::move(segments);
    // The first segment appears at once, so there must be at least one. Three segments at 4
    // seconds come at 0, 4 and 8 seconds, and the tick at 12 only stops the timer.
    showNextSegment();
    schedule(&SegmentTaleForm::stepSegment, seconds);
}

void SegmentTaleForm::showNextSegment() {
    for (FontText* line : std::exchange(m_shownLines, {})) line->removeFromParent();
    for (int number : m_segments[m_nextSegment++]) {
        // The list was emptied above, so its size is the row: lines stand 0, 40 and 80 points
        // below the top.
        const Placement place = at(m_top).offset(0, -kTaleLinePitch * m_shownLines.size()).z(kTaleTextZ);
        m_shownLines.push_back(attach(m_panel, makeLine(number), place));
    }
}

void SegmentTaleForm::stepSegment() {
    if (m_nextSegment < m_segments.size()) return showNextSegment();
    unschedule(&SegmentTaleForm::stepSegment);
}

void SegmentTaleForm::onTap() {
    // The timer starts afresh after a tap, so that the segment just brought in gets its full 2
    // seconds and not the rest of the old wait.
    unschedule(&SegmentTaleForm::stepSegment);
    if (m_nextSegment == m_segments.size()) return turnPage();
    showNextSegment();
    schedule(&SegmentTaleForm::stepSegment, kHurriedSegmentSeconds);
}
