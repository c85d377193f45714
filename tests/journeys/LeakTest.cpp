#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/Home/HomeScene.h"
#include "engine/render/Texture.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

struct Opening {
    const char* name;
    void (*open)();
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

class LeakJourney : public HomeJourney, public testing::WithParamInterface<Opening> {
protected:
    void openAndClose() {
        const gui::Root* screen = gui::Desktop::currentRoot();
        GetParam().open();
        settle();
        wait(0.1);
        if (gui::Desktop::currentRoot() == screen) {
            ASSERT_GT(screen->forms().size(), 1u);
            gui::Desktop::currentRoot()->deleteToForm();
        } else {
            desktop().popRoot();
        }
        wait(0.1);
    }

    static auto alive() {
        return std::tuple(engine::Node::liveCount(), engine::Texture::liveCount(),
                          GBEvent::instance()->registrationCount());
    }
};

TEST_P(LeakJourney, FiftyOpeningsLeaveNoMoreThanOne) {
    arrive(As::Veteran);
    pushBlankScreen();
    openForm<gui::Form>();
    openAndClose();
    const auto afterOne = alive();
    for (int opening = 1; opening < 50; ++opening) openAndClose();
    EXPECT_EQ(alive(), afterOne);
}

constexpr Opening kOpenings[] = {
    {"HomeScene", [] { desktop().pushRoot(engine::create<HomeScene>()); }},
    {"FriendBoxForm", [] { ui().showFriendBoxFrom(); }},
    {"DialogForm", [] { DialogForm::play(gui::Desktop::currentRoot(), "tishi_1"); }},
    {"NewFunctionForm", [] { ui().showNewOceanForm(""); }},
    {"BuyForm", [] { ui().showBuyForm(10, 100); }},
    {"ArenaFightForm", [] { ui().showArenaFightForm(); }},
    {"ArenaRankForm", [] { ui().showArenaRankForm(); }},
    {"WorldForm", [] { ui().showWorldForm(); }},
    {"MissionForm", [] { ui().showMissionForm(3, 0); }},
    {"SweepForm", [] { ui().showSweepForm("stage01_1"); }},
    {"TaskListForm", [] { ui().showTaskListForm(); }},
    {"RewardTaskForm", [] { ui().createRewardTaskForm(); }},
};

INSTANTIATE_TEST_SUITE_P(, LeakJourney, testing::ValuesIn(kOpenings), testing::PrintToStringParamName());

}  // namespace
