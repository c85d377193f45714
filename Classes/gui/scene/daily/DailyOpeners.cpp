// The openers of the daily rewards, the festival, the boss board, the announcements and the notice box.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/DevInfoForm.h"
#include "Classes/gui/scene/daily/LoginRewardForm.h"
#include "Classes/gui/scene/daily/MidAutForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/NoteForm.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

namespace {

// Stacks title, cat and buttons from the inner frame's top down, using the pictures' own sizes, so
// a picture of another height shifts what is below it.
struct MoneyCatFormLayer : MoneyCatForm::Layer {
    void layout() override {
        place(panel, onScreenY(0, 0, ALIGN_CENTER));
        const auto [pw, ph] = panel->getContentSize();
        const auto [iw, ih] = innerFrame->getContentSize();
        place(innerFrame, at(pw / 2, ph / 2));
        const auto [closeWidth, closeHeight] = closeButton->getContentSize();
        // Keeps the button 8 from the panel's right edge and 4 from its top: a 40 by 40 button on
        // a 400 by 300 panel is centred at 372, 276.
        place(closeButton, at(pw - closeWidth / 2 - 8, ph - closeHeight / 2 - 4));
        const float th = titleImage->getContentSize().height;
        const float ch = catImage->getContentSize().height;
        const float bh = singleButton->getContentSize().height;
        place(titleImage, at(iw / 2, ih - th / 2 - 22));
        // The 36 is the title's 22 from the top plus a gap of 14. With a 400 high frame, a 40 high
        // title and a 200 high cat, the title's centre is at 358 and the cat's at 224.
        place(catImage, at(iw / 2, ih - ch / 2 - (th + 36)));
        // Leaves 18 between cat and buttons: in that example, 50 high buttons are centred at 400 -
        // 25 - 294 = 81. Both buttons use the single button's height.
        const float buttonsY = ih - bh / 2 - (th + 36 + ch + 18);
        place(singleButton, at(iw * 0.7f, buttonsY));
        place(quickButton, at(iw * 0.3f, buttonsY));
    }
};

// Sets the fonts as well as the places. The font size must come first, because the places are
// worked out from the text's width.
struct NoteFormLayer : NoteForm::Layer {
    static constexpr int kTitleSize = 26;
    static constexpr int kLineSize = 22;
    static constexpr float kLeftMargin = 40;
    static constexpr float kFirstLineBelowTop = 88;
    static constexpr float kLinePitch = 33;

    void layout() override {
        place(background, onScreen(0, 0, ALIGN_CENTER));
        const float height = background->getContentSize().height;
        titleText->setFontSize(kTitleSize);
        titleText->setFontFrame({0, 1, 0, 0});
        // Adding half the width keeps the left edge at 40 whatever the text's length: 200 wide
        // gives a centre at 140.
        place(titleText, at(titleText->getContentSize().width / 2 + kLeftMargin, height - 48));
        for (int i = 0; i < std::ssize(noteTexts); ++i) {
            FontText* line = noteTexts[i];
            line->setFontSize(kLineSize);
            line->setFontFrame({0, 1, 0, 0});
            // On a background 400 high the first line is at 312, the second at 279.
            place(line, at(line->getContentSize().width / 2 + kLeftMargin,
                           height - kFirstLineBelowTop - kLinePitch * i));
        }
        // A centre at 0.9 of the height leaves 0.4 of it free below: a 50 high button stands 20
        // above the edge.
        place(sureButton,
              at(background->getContentSize().width / 2, sureButton->getContentSize().height * 0.9f));
    }
};

}  // namespace

LoginRewardForm* UIFactory::createLoginRewardForm() {
    return openForm<LoginRewardForm>();
}

DayRewardForm* UIFactory::showDayRewardForm() {
    return openForm<DayRewardForm>();
}

DayActivityForm* UIFactory::showDayActivityForm() {
    return openForm<DayActivityForm>();
}

MoneyCatForm* UIFactory::showMoneyCatForm() {
    // Opened with a layer, as is the note form, because its widgets get their places from the
    // struct above; the forms opened by openForm have none here.
    return openLaidOut<MoneyCatFormLayer, MoneyCatForm>();
}

SystemSetMent* UIFactory::showSystemannouncement() {
    return openForm<SystemSetMent>();
}

DevInfoForm* UIFactory::showDevInfoFrom() {
    return openForm<DevInfoForm>();
}

NoteForm* UIFactory::showNoteForm() {
    return openLaidOut<NoteFormLayer, NoteForm>();
}

MidAutForm* UIFactory::showMidAutForm() {
    return openForm<MidAutForm>();
}
