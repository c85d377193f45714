/*
 * Holds the layouts of the team list and the formation, and the functions that open them. Each
 * opener creates the form on the given root, lets the matching layer place its widgets, and then
 * starts the form: the list slides in, the formation updates itself. The UIFactory methods do the
 * same with the desktop's current root and pass a null result on to their caller.
 */
#include "Classes/gui/scene/teamlist/TeamOpeners.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"

namespace {

struct TeamFormLayer : TeamForm::Layer {
    static constexpr int kCaptionSize = 24;

    void layout() override {
        hangFromTop(board);
        // The list and the pages are both measured from the top edge of the board, so they keep
        // their places on it wherever it hangs.
        place(listPanel, at(board, 0.5f, 1).offset(0, -338));
        placeFrameCorners(*this, kWoodMargins);
        captionText->setFontSize(kCaptionSize);
        countImg->setTextSize(kCaptionSize);
        TitleRow row(*this);
        row.append(captionText, 20);
        row.append(countImg, 10);
        place(pageView, at(board, 1, 1).offset(-478, -343));
    }
};

struct FormationFormLayer : FormationForm::Layer {
    static constexpr Vec2 kFirstCard{124, 430};
    static constexpr Vec2 kCardPitch{143, -119};
    static constexpr Vec2 kGridOrigin{6, 6};
    static constexpr Size kCell{170, 179};
    static constexpr int kCellsEachWay = 3;
    static constexpr float kLineWidth = 4;
    // Three cells each way give 510 by 537.
    static constexpr Size kGrid{kCellsEachWay * kCell.width, kCellsEachWay* kCell.height};

    void layout() override {
        TitleRow row(*this);
        row.append(captionText, 20);
        row.append(countImg, 10);
        row.append(recruitBtn, 20);
        row.append(teamBtn, 20);
        place(countText, centreOf(countImg));

        place(cardPanel, at(480, 296));
        place(seatPanel, at(651, 296));
        place(guideImg, at(205, 550));
        place(placesText, at(205, 515));
        for (int i = 0; i < std::ssize(cards); ++i) {
            const int line = i / 2;
            place(cards[i], at(kFirstCard).offset(i % 2 * kCardPitch.x, line * kCardPitch.y));
        }
        placeGridLines();
        placeSeats();
        infoCard->stretchTo({334, 244});
    }

    void placeGridLines() {
        const Placement origin = at(kGridOrigin).anchor(kBottomLeft);
        // The first kLinesEachWay images run across and the rest stand upright. Each is longer
        // than the grid by one line width, 514 across and 541 upright, so that the outermost lines
        // meet in a full corner.
        for (int i = 0; i < FormationForm::kLinesEachWay; ++i) {
            gui::Image* across = place(gridLines[i], origin.offset(0, i * kCell.height));
            across->stretchTo({kGrid.width + kLineWidth, kLineWidth});
            gui::Image* upright =
                place(gridLines[FormationForm::kLinesEachWay + i], origin.offset(i * kCell.width, 0));
            upright->stretchTo({kLineWidth, kGrid.height + kLineWidth});
        }
    }

    /// Down each column, from the front rank at the right.
    void placeSeats() {
        // Seats are anchored by their top right corner, starting from the grid's own at (516,
        // 543). Seat 4 has rank 1 and is second from the top, so its corner is at 516 - 170 = 346
        // and 543 - 179 = 364.
        const Placement corner = at(kGridOrigin).offset(kGrid.width, kGrid.height).anchor(kTopRight);
        for (int i = 0; i < std::ssize(seats); ++i) {
            const int rank = i / kCellsEachWay;
            place(seats[i], corner.offset(-kCell.width * rank, -kCell.height * (i % kCellsEachWay)));
        }
    }
};

}  // namespace

TeamForm* openTeamForm(gui::Root* root) {
    if (!root) return nullptr;
    TeamForm* form = layOut<TeamFormLayer>(root->createForm<TeamForm>());
    // Comes after the layout, so that the board has its place before it starts to slide.
    form->secDownAction();
    return form;
}

FormationForm* openFormationForm(gui::Root* root) {
    if (!root) return nullptr;
    FormationForm* form = layOut<FormationFormLayer>(root->createForm<FormationForm>());
    form->update();
    return form;
}

TeamForm* UIFactory::showTeamForm() {
    return openTeamForm(gui::Desktop::currentRoot());
}

FormationForm* UIFactory::showFormationForm() {
    return openFormationForm(gui::Desktop::currentRoot());
}
