/*
 * Plays the beginner's guidance once for each row of a table and checks where it comes to rest.
 * The role is prepared on the server, the player arrives with the row's task alone, and dialogues
 * are tapped away until things stay quiet. The step reached and the button pointed at must then
 * match the row.
 */
#include "server/model/Crew.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

/// A guide task, taken up at a saved step, and where its guidance comes to rest.
struct Lesson {
    const char* task;
    int savedStep;
    int lastStep;
    const char* pointedAt;  ///< null when no overlay is left
    bool dressed = false;   ///< the first teammate wears a sword, which the forge's lesson strengthens
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.task << "_from_" << lesson.savedStep;
}

class TutorialJourney : public HomeJourney, public testing::WithParamInterface<Lesson> {
protected:
    // The role is edited before the login in arriveOnGuideTask, so the client starts out with the
    // level and the sword.
    void takeUp(const Lesson& lesson) {
        editRole(As::Beginner, [&lesson](server::Command& command) {
            command.state()["level"] = 16;
            if (lesson.dressed)
                server::Crew(command).all().front().wear(server::Item::create(command, "jswq_01"));
        });
        arriveOnGuideTask(lesson.task, std::to_string(lesson.savedStep));
    }
};

TEST_P(TutorialJourney, GuidanceLeadsToItsButton) {
    const Lesson& lesson = GetParam();
    takeUp(lesson);
    followGuide();
    EXPECT_EQ(tutorial::step(), lesson.lastStep);
    // A second overlay fails here as well as a missing one.
    ASSERT_EQ(all<NewbieForm>().size(), lesson.pointedAt ? 1u : 0u);
    if (!lesson.pointedAt) return;
    shot(std::string(lesson.task) + "-point");
    tap(picture(lesson.pointedAt).within(ofClass<NewbieForm>()));
    // This lesson goes on after its first button: more guidance follows, and a tap on the next
    // button must save step 426.
    if (lesson.lastStep == 422) {
        followGuide();
        tap(picture("main_haoyoudongtai.png").within(ofClass<NewbieForm>()));
        EXPECT_EQ(lastRequest("clientSet").params.at("value"), "426");
    }
    EXPECT_FALSE(sees(picture(lesson.pointedAt).within(ofClass<NewbieForm>())));
}

constexpr Lesson kLessons[] = {
    {"quest_yd_01", 0, 3, "main_chuanwu.png"},
    {"quest_yd_02", 0, 27, "main_jiuguan.png"},
    {"quest_yd_03", 0, 51, "main_guanqia.png"},
    {"quest_yd_05", 100, 78, "main_qianghua.png", true},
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

// The names come from PrintTo, so task and saved step together must differ between rows, as they
// do for the two rows of quest_yd_04.
INSTANTIATE_TEST_SUITE_P(, TutorialJourney, testing::ValuesIn(kLessons), testing::PrintToStringParamName());

}  // namespace
