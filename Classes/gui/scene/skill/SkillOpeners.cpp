// The opener of the skills form, and where its widgets stand on the board.
#include <algorithm>

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/skill/ScrollsItem.h"
#include "Classes/gui/scene/skill/SkillItem.h"
#include "Classes/gui/widget/GoldBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

/// The occupation that means "none preferred".
constexpr int kAnyOccupation = -1;

constexpr float kGoldBarGap = 45;
constexpr float kTitleRowGap = 20;
// The needed level's value stands at x 800 until its caption reaches past 792: a caption that ends
// at 780 gives max(800, 788) = 800, one that ends at 810 gives 818.
constexpr float kValueGap = 8;

// Places the form's widgets at fixed points of the board, with y growing upwards: the title at 540
// stands above the advance button at 60. The widgets must exist before layout() runs, because it
// only moves them.
struct AdvancedSkillsFormLayer : AdvancedSkillsForm::Layer {
    void layout() override {
        place(innerBg, at(480, 296));
        place(panelBg, at(703, 296));
        TitleRow row(*this);
        row.append(goldBar, kGoldBarGap);
        row.append(formationBtn, kTitleRowGap);
        row.append(equipBtn, kTitleRowGap);

        // A title's bottom stands 4 above its cell's top, 368 over 364 for this pair and 172 over
        // 168 for the next, so a cell and its title have to be moved together.
        place(fightSkillCell, at(28, 364).anchor(kTopLeft));
        place(fightSkillTitle, at(28, 368).anchor(kBottomLeft));
        place(sailSkillTitle, at(28, 172).anchor(kBottomLeft));
        place(sailSkillCell, at(28, 168).anchor(kTopLeft));
        place(adventurerList, at(242, 490));
        place(leftArrow, at(48, 500));
        place(rightArrow, at(438, 500));
        layOutPanel();
    }

    // The frames, the title, the level, the separator and the button share panelBg's x of 703;
    // captions on the left start at 502 and their values at 598. Moving the panel means moving
    // these points too.
    void layOutPanel() {
        place(titleFrame, at(703, 540));
        place(titleText, at(703, 540));
        place(levelFrame, at(703, 322));
        place(levelText, at(703, 322));
        place(classCaption, at(502, 510).anchor(kTopLeft));
        place(classText, at(598, 510).anchor(kTopLeft));
        place(needLevelCaption, at(750, 510).anchor(kTopLeft));
        // The caption reads "Level" in English, which is wider than the column; the value follows it.
        place(needLevelText,
              at(std::max(800.0f, needLevelCaption->boundingBox().maxX() + kValueGap), 510).anchor(kTopLeft));
        place(scrollNameText, at(606, 449).anchor(kLeft));
        place(curEffectCaption, at(502, 285).anchor(kTopLeft));
        place(curEffectText, at(598, 285).anchor(kTopLeft));
        place(nextEffectCaption, at(502, 245).anchor(kTopLeft));
        place(nextEffectText, at(598, 245).anchor(kTopLeft));
        place(detailCaption, at(502, 205).anchor(kTopLeft));
        place(detailText, at(502, 205).anchor(kTopLeft));
        place(scrollsItem, at(550, 420));
        place(maxLevelText, at(606, 420).anchor(kLeft));
        place(scrollCaption, at(606, 397).anchor(kLeft));
        place(separatorLine, at(703, 92));
        place(advanceBtn, at(703, 60));
    }
};

}  // namespace

// `reelKind` counts only together with an occupation; with -1 it is ignored. The result is null
// when the form did not open, so a caller that closes itself afterwards must test it first.
AdvancedSkillsForm* UIFactory::showAdvancedSkillsForm(int occupation, bool reelKind) {
    AdvancedSkillsForm* form = openLaidOut<AdvancedSkillsFormLayer, AdvancedSkillsForm>();
    if (!form) return nullptr;
    if (occupation != kAnyOccupation) form->preferOccupation(occupation, reelKind);
    // Runs after the preference is set, so that this first update already works with it.
    form->update();
    return form;
}
