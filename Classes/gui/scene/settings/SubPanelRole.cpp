// The page that deletes the role once its word has been typed.
#include <cmath>

#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "engine/input/EditBox.h"

namespace {

constexpr float W = SubPanel::kPanelSize.width;
constexpr float H = SubPanel::kPanelSize.height;
constexpr double kSecondsPerDay = 86400.0;
// The values of "delSucc" in the reply.
enum DeletionResult { kRefused = 0, kDeleted = 1 };

}  // namespace

// Whole days are cut off and one is added, so the result is at least 1 for zero or more seconds: 0
// and 86399 give 1, 86400 gives 2.
int SubPanel::daysToWait(double seconds) {
    return static_cast<int>(std::trunc(seconds / kSecondsPerDay)) + 1;
}

void SubPanel::del() {
    addImage(m_background, "login_shanchubt.png", at(35, 488).anchor(kBottomLeft));
    createLine({0.5f * W, 0.85f * H + 5});
    createFontText(tr("system2"), "brown_1", 24, {0.1f * W, 0.77f * H});
    FontText* word = createFontText(tr("system3"), "brown_1", 24, {0.1f * W, 0.68f * H});
    word->addTagText(kDeleteWord, "red_2");
    m_delInputBox = createInputText({0.1f * W, 0.56f * H}, tr("system4"));
    // Moves the anchor to the bottom left corner, so the input starts at the same x as the texts
    // above it.
    m_delInputBox->setAnchorPoint({0, 0});
    addImage(m_background, "login_tishi.png",
             at(static_cast<int>(0.1f * W), static_cast<int>(0.44f * H)).anchor(kBottomLeft));
    createFontText(tr("system5"), "brown_1", 22, {0.18f * W, 0.455f * H});
    addButton(m_background, "all_queding.png", at(static_cast<int>(0.5f * W), static_cast<int>(0.12f * H)),
              this, &SubPanel::onDelClicked);
}

void SubPanel::onDelClicked() {
    // The match is exact: "Delete", or the word with a space after it, only brings up the tip.
    if (m_delInputBox->getText() == kDeleteWord) return Keltra::instance()->deleRole();
    gui::showTipID("install03");
}

void SubPanel::onDelteRole(const GBEventArg& arg) {
    answerDeletion(arg.json());
}

// Static and free of the page's widgets, so a reply can be answered without a panel.
void SubPanel::answerDeletion(const Json::Value& reply) {
    switch (json::asInt(reply, "delSucc")) {
        case kDeleted:
            gui::showTipID("install04");
            Keltra::instance()->changeStatus(GBS_LOGO);
            EntityMgr::instance()->clearPlayer();
            break;
        case kRefused: {
            // A "lastSec" that is no number counts as 0, which is told as one day.
            const double seconds =
                json::at(reply, "lastSec").isNumeric() ? json::at(reply, "lastSec").asDouble() : 0;
            gui::showTipID("install08", {{"*tag0*", {" 10 ", "white_1"}},
                                         {"*tag1*", {std::to_string(daysToWait(seconds)), "green_2"}}});
            break;
        }
        // Any other result shows no tip and leaves the game's state alone.
        default: break;
    }
}
