/*
 * Small helpers for showing teammates: they look up a member of the current team, turn team and
 * quality data into text, and build and fill the experience bars.
 */
#include "Classes/gui/widget/TeammateLook.h"

#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

constexpr float kBarHeight = 30;
constexpr int kExpBarInset = 3;
constexpr int kSmallestFontSize = 12;

}  // namespace

Teammate* findTeammate(const std::string& id) {
    return thePlayer().currentTeam().getTeamateByID(id);
}

// The teammate's quality number picks the row of the quality table, and the caller names the
// column.
std::string qualityLook(const Teammate& teammate, const char* column) {
    return json::asString(tables().quality(), teammate.queryInt("quality"), column);
}

// Three members in a team with a maximum of five read as "3/5".
std::string teamCountText() {
    const Team& team = thePlayer().currentTeam();
    return std::to_string(team.m_inTeamCount) + "/" + std::to_string(team.m_rank1MaxCount);
}

gui::ProgressBar* addExpBar(gui::Widget* parent, const Placement& placement, float width) {
    return addBar(parent, placement, width, "all_zitiao");
}

// The fill is only the common start of two picture names: "all_zitiao" gives
// "all_zitiaolashen.png" and "all_zitiaoyuanjiao.png". The height is fixed, so callers choose just
// the width.
gui::ProgressBar* addBar(gui::Widget* parent, const Placement& placement, float width,
                         const std::string& fill) {
    auto* trough = gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", {width, kBarHeight});
    auto* bar = add<gui::ProgressBar>(parent, placement, trough, fill + "lashen.png", fill + "yuanjiao.png");
    bar->setTopInterval(kExpBarInset);
    return bar;
}

void showExp(gui::ProgressBar* bar, const Teammate& teammate) {
    bar->setMaxValue(teammate.queryInt("maxExp"));
    bar->setValue(teammate.queryInt("exp"));
}

void setFittedText(FontText* widget, const std::string& text, int size, float width) {
    widget->setTextWithin(text, size, width, kSmallestFontSize);
}
