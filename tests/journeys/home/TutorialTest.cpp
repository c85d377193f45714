#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

/// A guide task, taken up at a saved step, and where its guidance comes to rest.
struct Lesson {
    const char* task;
    int savedStep;
    int lastStep;
    const char* pointedAt;  ///< null when no overlay is left
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.task << "_from_" << lesson.savedStep;
}

class TutorialJourney : public HomeJourney, public testing::WithParamInterface<Lesson> {
protected:
    void takeUp(const char* task, int savedStep) {
        editRole(As::Beginner, [](server::Command& command) { command.state()["level"] = 16; });
        arrive(As::Beginner);
        Player& player = thePlayer();
        Json::Value tasks;
        tasks.append(server::object({{"resID", task}, {"process", 0}, {"state", 0}}));
        player.m_taskList = std::make_unique<TaskList>(tasks);
        player.setClientSet("newbieStep", std::to_string(savedStep));
        for (const char* flag : {"guidTask5", "guidTask12"}) player.setClientSet(flag, "0");
        player.checkIsNewbie();
        form<HomeForm>().onActive(nullptr);
    }

    /// Taps through dialogues and pop-ups, and waits for lights and flights.
    void follow() {
        for (int quiet = 0; quiet < 10; ++quiet) {
            wait(0.5);
            if (sees(ofClass<NewFunctionForm>())) {
                confirm();
            } else if (sees(ofClass<DialogForm>())) {
                tap(Vec2{480, 320});
            } else {
                continue;
            }
            quiet = 0;
        }
    }
};

TEST_P(TutorialJourney, GuidanceLeadsToItsButton) {
    const Lesson& lesson = GetParam();
    takeUp(lesson.task, lesson.savedStep);
    follow();
    EXPECT_EQ(tutorial::step(), lesson.lastStep);
    ASSERT_EQ(all<NewbieForm>().size(), lesson.pointedAt ? 1u : 0u);
    if (!lesson.pointedAt) return;
    shot(std::string(lesson.task) + "-point");
    tap(picture(lesson.pointedAt).within(ofClass<NewbieForm>()));
    if (lesson.lastStep == 422) {
        follow();
        tap(picture("main_haoyoudongtai.png").within(ofClass<NewbieForm>()));
        EXPECT_EQ(lastRequest("clientSet").params.at("value"), "426");
    }
    EXPECT_FALSE(sees(picture(lesson.pointedAt).within(ofClass<NewbieForm>())));
}

constexpr Lesson kLessons[] = {
    {"quest_yd_01", 0, 3, "main_chuanwu.png"},
    {"quest_yd_02", 0, 27, "main_jiuguan.png"},
    {"quest_yd_03", 0, 51, "main_guanqia.png"},
    {"quest_yd_05", 100, 78, "main_qianghua.png"},
    {"quest_yd_04", 0, 100, "main_cangku.png"},
    {"quest_yd_04", 106, 107, "main_guanqia.png"},
    {"quest_yd_06", 0, 125, "main_jiuguan.png"},
    {"quest_yd_06", 130, 132, nullptr},
    {"quest_yd_09", 0, 148, nullptr},
    {"quest_yd_10", 0, 173, "main_chuanwu.png"},
    {"quest_yd_12", 230, 202, "main_chuanwu.png"},
    {"quest_yd_11", 0, 228, "all_chuhai.png"},
    {"quest_lv_01", 0, 324, "all_chuhai.png"},
    {"quest_lv_03", 0, 352, "main_chenlie.png"},
    {"quest_yd_08", 0, 374, nullptr},
    {"quest_lv_04", 0, 397, nullptr},
    {"quest_lv_16", 0, 422, "main_hudong.png"},
};

INSTANTIATE_TEST_SUITE_P(, TutorialJourney, testing::ValuesIn(kLessons), testing::PrintToStringParamName());

}  // namespace
