// The openers of the treasure screens, and where their widgets go.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/InformationItm.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/scene/treasure/TreasureInformationForm.h"
#include "Classes/gui/scene/treasure/TreasureItm.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

// The title row is filled in the order of the append calls, and the rest hangs from the middle of
// the board's top edge, with negative offsets leading down.
struct RobFormLayer : RobForm::Layer {
    void layout() override {
        TitleRow row(*this);
        row.append(titleText, 20);
        row.append(powerBar, 20);
        row.append(robTimesLabel, 20);
        row.append(robTimesBar, 10);
        // Reads the bar's right edge, so the bar must already have its place in the row.
        place(addBtn, at(robTimesBar->boundingBox().maxX(), row.y()));
        place(pieceBar, at(board, 0.5f, 1).offset(0, -145));
        place(pieceView, at(board, 0.5f, 1).offset(0, -145));
        place(preyPanel, at(board, 0.5f, 1).offset(0, -432));
    }
};

// Gives the show room its starting places; refresh then arranges the cells for the chosen set.
struct ShowRoomFormLayer : ShowRoomForm::Layer {
    void layout() override {
        TitleRow row(*this);
        row.append(titleLabel, 20);
        row.append(countBox, 10);
        place(countText, centreOf(countBox));
        row.append(composeBtn, 25);
        place(seriesBar, at(board, 0.5f, 1).offset(0, -140));
        place(seriesView, at(board, 0.5f, 1).offset(0, -140));
        place(nameFrame, at(board, 0, 1).offset(50, -270));
        place(cellPanel, at(board, 0.5f, 1).offset(0, -428));
        const float width = board->getWidth();
        const float height = board->getHeight();
        for (int i = 0; i < ShowRoomForm::kCellCount; ++i) {
            // Four cells above and three below, 190 apart. The upper row stands at width - 760,
            // -570, -380 and -190, the lower at width - 666, -476 and -286. The shift of 94, about
            // half a step, centres the three under the four, and the lower row is 157 further
            // down.
            place(cells[i], i < 4 ? at(width - 760 + 190 * i, height - 373)
                                  : at(width - 666 + 190 * (i - 4), height - 530));
        }
    }
};

// The card and the rob button are measured from the right edge and the sea button from the left.
// On a board 766 wide the buttons stand at 566 and 200, equally far from the middle.
struct TreasureInformationFormLayer : TreasureInformationForm::Layer {
    void layout() override {
        place(background, at(board, 0.5f, 1).offset(0, -255));
        place(card, at(board, 1, 1).offset(-303, -255));
        place(robBtn, at(board, 1, 1).offset(-200, -465));
        place(outSeaBtn, at(board, 0, 1).offset(200, -465));
    }
};

}  // namespace

ShowRoomForm* UIFactory::showShowRoomForm(const std::string& seriesID) {
    ShowRoomForm* form = openLaidOut<ShowRoomFormLayer, ShowRoomForm>(seriesID);
    // Must follow the layout, which would otherwise put the cells back into the seven-cell grid. A
    // form that could not be opened is returned as null.
    if (form) form->refresh();
    return form;
}

// Needs no call after opening, since init has already filled the card and the trap panel from the
// id.
TreasureInformationForm* UIFactory::showTreasureInformationForm(const std::string& treasureID) {
    return openLaidOut<TreasureInformationFormLayer, TreasureInformationForm>(treasureID);
}

RobForm* UIFactory::showRobForm(const std::string& treasureID) {
    // One rob screen at a time: the show room's card can be reached over an open one, and two would each
    // answer the rob's one reply, with a search and a battle of their own.
    if (RobForm* held = heldForm<RobForm>()) held->dispose();
    RobForm* form = openLaidOut<RobFormLayer, RobForm>(treasureID);
    // The search is sent once the form exists and is laid out; if opening fails, no request goes
    // out.
    if (form) form->sendFind();
    return form;
}
