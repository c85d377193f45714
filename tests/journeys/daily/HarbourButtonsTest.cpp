/*
 * Checks that the harbour's own buttons lead to the daily boards, which other tests open directly.
 * The first test walks through the buttons one after another on the same harbour and removes each
 * board before the next tap. The second tells apart two gauges that lie in the same player bar.
 */
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/LoginRewardForm.h"
#include "Classes/gui/scene/daily/MidAutForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/NoteForm.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

using HarbourDailyJourney = HomeJourney;

// Deletes the forms of the given type from the current root and leaves the others, such as the
// harbour itself. It walks a copy of the list, because deleting a form while walking the root's
// own list could invalidate the loop.
template <class Form>
void closeOnly() {
    gui::Root* harbour = gui::Desktop::currentRoot();
    for (gui::Form* form : std::vector(harbour->forms())) {
        if (dynamic_cast<Form*>(form)) harbour->deleteForm(form);
    }
}

TEST_F(HarbourDailyJourney, EachDailyButtonOfTheHarbourOpensItsBoard) {
    arrive(As::Veteran);
    tap(picture("main_qiandao.png"));
    form<DayRewardForm>();
    closeOnly<DayRewardForm>();
    tap(picture("main_huoyue.png"));
    form<DayActivityForm>();
    closeOnly<DayActivityForm>();
    tap(picture("main_mao.png"));
    form<MoneyCatForm>();
    closeOnly<MoneyCatForm>();
    tap(picture("main_zqhd.png"));
    form<MidAutForm>();
    closeOnly<MidAutForm>();
    tap(picture("main_denglujiangli.png"));
    form<LoginRewardForm>();
    closeOnly<LoginRewardForm>();
    tap(picture("main_gonggao.png"));
    form<SystemSetMent>();
    shot("news");
}

TEST_F(HarbourDailyJourney, ThePowerBarOpensTheNoticeBox) {
    arrive(As::Veteran);
    // Of the player bar's two gauges, experience is above power.
    const auto gauges = ofClass<gui::ProgressBar>().within(picture("main_xinxilan.png"));
    // The count is asserted first, since the index below means the power gauge only while there
    // are exactly two.
    ASSERT_EQ(gauges.find().size(), 2u);
    tap(gauges.nth(1));
    form<NoteForm>();
    // The gauge lies inside the player bar, so the tap must not be taken as one on the bar as a
    // whole.
    EXPECT_FALSE(sees(ofClass<PlayerInfoForm>()));
}

}  // namespace
