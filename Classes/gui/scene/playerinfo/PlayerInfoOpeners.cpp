// The openers of the player card: the own one, and another player's from a "getFriendInfo" reply.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/playerinfo/ShowPlayerInfoItem.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

// Places the parts that `PlayerInfoForm::init` left unplaced, apart from the head texts and
// experience bar, which the form places itself.
struct PlayerInfoFormLayer : PlayerInfoForm::Layer {
    // With eight rows the last lies 7 * 37 = 259 below the first.
    static constexpr float kRowPitch = 37;

    void layout() override {
        hangFromTop(board);
        const Size size = board->getContentSize();
        // A centre is given, so half the picture's width plus 30 leaves a margin of 30 on the
        // left.
        place(titleImg, at(titleImg->getWidth() / 2 + 30, size.height - 16 - titleImg->getHeight() / 2));
        place(exitBtn,
              at(size.width - 30 - exitBtn->getWidth() / 2, size.height - 7 - exitBtn->getHeight() / 2));
        place(innerBoard, at(size.width / 2, size.height - 305));
        place(headFrame, at(size.width - 647, size.height - 147));
        // The portrait is a child of the frame, so it is centred there and not on the board.
        place(headImg, centreOf(headFrame));
        for (int i = 0; i < std::ssize(infoItems); ++i) {
            place(infoItems[i], at(size.width - 557, size.width - 430 - kRowPitch * i));
        }
        place(teamTitleImg, at(size.width - 205, size.height - 94));
        place(uploadHeadBtn, at(size.width - 543, size.height - 510));
        place(teamBoard, at(size.width - 205, size.height - 305));
        place(teamList, at(size.width - 207, size.height - 323));
    }
};

PlayerInfoForm* openPlayerInfo() {
    PlayerInfoForm* form = openLaidOut<PlayerInfoFormLayer, PlayerInfoForm>();
    // The slide is relative to where the layout put the board, so it starts after the form is laid
    // out.
    if (form) form->downAction();
    return form;
}

}  // namespace

PlayerInfoForm* UIFactory::showPlayerInfoForm() {
    PlayerInfoForm* form = openPlayerInfo();
    if (form) form->showTeammateInfo(true);
    return form;
}

PlayerInfoForm* UIFactory::showActorInfo(const Json::Value& details) {
    PlayerInfoForm* form = openPlayerInfo();
    if (!form) return nullptr;
    // The order matters: `update` replaces the team list, so the empty cards must go in before it.
    form->showTeammateInfo(false);
    form->update(details);
    return form;
}
