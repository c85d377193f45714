// Every form and scene that the game opens, opened and closed 50 times: what the first opening leaves behind
// (sheets, cached records) may stay, but each further one must leave nothing.
#include "Classes/GBEvent.h"
#include "engine/render/Texture.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tools/drive/Openings.h"

namespace drive {

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

}  // namespace drive

namespace {

using drive::Opening;

class LeakJourney : public HomeJourney, public testing::WithParamInterface<Opening> {
protected:
    /// The first opening is also shot, so that every form has its picture.
    void openAndClose(bool shoot = false) {
        const gui::Root* screen = gui::Desktop::currentRoot();
        const std::size_t nodes = engine::Node::liveCount();
        GetParam().open(m_stage);
        settle();
        wait(1);
        ASSERT_GT(engine::Node::liveCount(), nodes) << "nothing was opened";
        if (shoot) shot(GetParam().name);
        m_stage.close(GetParam(), screen);
        wait(0.1);
    }

    static auto alive() {
        return std::tuple(engine::Node::liveCount(), engine::Texture::liveCount(),
                          GBEvent::instance()->registrationCount());
    }

    drive::OpeningStage m_stage{*this};
};

TEST_P(LeakJourney, FiftyOpeningsLeaveNoMoreThanOne) {
    arrive(As::Veteran);
    m_stage.setUp();
    if (GetParam().prepare) GetParam().prepare(m_stage);
    settle();
    openAndClose(true);
    const auto afterOne = alive();
    for (int opening = 1; opening < 50; ++opening) openAndClose();
    EXPECT_EQ(alive(), afterOne);
}

INSTANTIATE_TEST_SUITE_P(, LeakJourney, testing::ValuesIn(drive::allOpenings()),
                         [](const testing::TestParamInfo<Opening>& info) { return info.param.name; });

}  // namespace
