// The pages that only tell: help, the credits and the ways to get in touch.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "engine/io/System.h"

namespace {

constexpr float W = SubPanel::kPanelSize.width;
constexpr float H = SubPanel::kPanelSize.height;
constexpr Size kStudioSize{158, 116};

// A line of the credits: its height on the panel, and two keys that make() passes through tr().
struct CreditRow {
    float y;
    const char* label;
    const char* name;
};

// The heights are shares of the panel's 556, from 0.57 * 556 = 316.92 down to 0.16 * 556 = 88.96.
constexpr CreditRow kCredits[] = {
    {0.57f * H, "item303", "sysset3"}, {0.49f * H, "item304", "sysset4"}, {0.41f * H, "item305", "sysset5"},
    {0.32f * H, "item306", "sysset6"}, {0.24f * H, "sysset1", "sysset7"}, {0.16f * H, "sysset2", "sysset8"},
};

}  // namespace

// The centre is cut to whole units, 344 and 278 for a panel of 689 by 556.
void SubPanel::help() {
    addText(m_background, tr("item418"), {"brown_1", 26},
            at(static_cast<int>(W / 2), static_cast<int>(H / 2)));
}

void SubPanel::make() {
    addImage(m_background, "login_gongsi.png", at(35, 488).anchor(kBottomLeft));
    createFontText(tr("item302"), "brown_1", 24, {0.1f * W - 10, 0.78f * H});
    addImage(m_background, "login_renyuan.png", at(35, 380).anchor(kBottomLeft));
    createLine({0.5f * W, 0.85f * H + 5});
    createLine({0.5f * W, 0.7f * H - 20});
    // The labels start at 0.1 * 689 - 10 = 58.9 and the names at 258.9, which leaves 200 for a
    // label.
    for (const CreditRow& row : kCredits) {
        createFontText(tr(row.label), "green_2", 26, {0.1f * W - 10, row.y});
        createFontText(tr(row.name), "brown_1", 26, {0.1f * W + 190, row.y});
    }
    addStudioPicture();
}

void SubPanel::Contact() {
    addImage(m_background, "login_lianxifangshi.png", at(35, 488).anchor(kBottomLeft));
    createLine({0.5f * W, 0.85f * H + 5});
    // The label stands at y1, its value 30 below, and the button at y2. The first row thus has
    // 420, 390 and 400.
    struct Row {
        const char* label;
        float y1;
        const char* value;
        float y2;
    };
    constexpr Row rows[] = {{"item441", 420, "syshttp1", 400},
                            {"item442", 320, "syshttp2", 300},
                            {"item443", 220, "syshttp3", 0}};
    for (const Row& row : rows) {
        createFontText(tr(row.label), "green_2", 23, {50, row.y1});
        createFontText(tr(row.value), "brown_1", 22, {52, row.y1 - 30});
        // A zero y2 marks a row without a button, so the last row only shows its text.
        if (row.y2 == 0) continue;
        // The address that the page shows is the one that its button opens.
        const std::string link = row.value;
        // The key is captured by copy because the press comes long after this loop has ended; it
        // is translated at the press.
        addButton(m_background, "login_qianwang.png", at(500, row.y2), this,
                  [link] { engine::openLink(tr(link)); });
    }
    addStudioPicture();
}

// Shared by the credits and the contacts. The picture stands at 585.65 and 83.4, towards the lower
// right corner, and is given a fixed size whatever its own proportions are.
void SubPanel::addStudioPicture() {
    auto* studio = addImage(m_background, "login_gongzuoshi.png", at(0.85f * W, 0.15f * H).exact());
    studio->isSeparateScale(true);
    studio->separateSize(kStudioSize);
}
