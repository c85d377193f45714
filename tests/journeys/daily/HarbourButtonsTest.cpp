#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/LoginRewardForm.h"
#include "Classes/gui/scene/daily/MidAutForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

using HarbourDailyJourney = HomeJourney;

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

}  // namespace
