// The wooden and the chained frame, on a window that is not of the design size.
#include "Classes/gui/form/ChargeForm.h"
#include "Classes/gui/form/WoodForm.h"
#include "Classes/gui/widget/SpinBox.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// The height sets the scale of the boards here: 720 / 640 = 1.125 pixels for each design unit.
constexpr float kScale = 720 / 640.0f;

class LoggingForm : public WoodForm {
public:
    // The log belongs to the test and has to outlive the form, which still writes to it on its way
    // out.
    LoggingForm(gui::Root* root, std::string& log) : WoodForm(root), m_log(log) {}

    void entry() override {
        WoodForm::entry();
        m_log += "entry ";
    }
    void Exit() override {
        m_log += "exit";
        WoodForm::Exit();
    }

private:
    std::string& m_log;
};

class FramesJourney : public BlankScreenJourney {
protected:
    FramesJourney() : BlankScreenJourney({.width = 1280, .height = 720}) {}

    // The top edge in window pixels, so distances given in design units need kScale before they
    // are compared.
    static float topOf(const BoardForm* form) { return form->frameParts().board->worldBox().maxY(); }

    /// Without waiting for the button to come to rest.
    static void pressExit(const BoardForm* form) {
        engine::Input& input = engine::Director::instance().input();
        const Vec2 point = form->frameParts().exitBtn->worldBox().centre();
        input.touchDown(point);
        input.touchUp(point);
    }
};

TEST_F(FramesJourney, TheWoodenBoardTakesNoTouchesWhileItSlides) {
    std::string log;
    auto* board = openForm<LoggingForm>(log);
    // The board starts 646 units above its resting place, with its top at 720 + 726.75 = 1446.75.
    EXPECT_FLOAT_EQ(topOf(board), 720 + 646 * kScale);

    wait(0.25);
    // Pressed in mid-slide, the button does nothing, and entry() has not run either; it runs once
    // the board has arrived.
    pressExit(board);
    EXPECT_FALSE(takesTouches());
    EXPECT_EQ(log, "");

    wait(0.1);
    EXPECT_EQ(log, "entry ");
    EXPECT_NEAR(topOf(board), 720, 0.01);
    shot("wood");

    pressExit(board);
    // Touches are off from the moment of the press, so a second one cannot start another exit.
    EXPECT_FALSE(board->m_bTouchEnabled);
    expectGone(ofClass<WoodForm>(), 0.15);
    EXPECT_EQ(log, "entry exit");
    EXPECT_TRUE(takesTouches());
}

TEST_F(FramesJourney, TheChainedBoardDropsByItsChainsAndShowsATitleOnlyOnceItIsSet) {
    auto* board = openForm<ChainWoodForm>(Size{600, 250}, 100, 30);
    wait(0.25);
    EXPECT_FALSE(board->m_bTouchEnabled);
    wait(0.1);
    // The 100 passed in is the gap above the board: 720 - 112.5 = 607.5.
    EXPECT_NEAR(topOf(board), 720 - 100 * kScale, 0.01);
    EXPECT_GE(expect(picture("all_di0_shanglian.png")).node->worldBox().maxY(), 720 - 2 * kScale);

    EXPECT_FALSE(sees(picture("shipyard_czpeizhi.png")));
    board->setTitleImg("all_tishi.png");
    // boundingBox() is in the parent's units, so the 30 passed in appears unscaled.
    EXPECT_FLOAT_EQ(expect(picture("all_tishi.png")).node->boundingBox().minX(), 30);

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ChainWoodForm>(), 0.25);
}

TEST_F(FramesJourney, TheTopUpFormSendsTheAmountOfItsSpinBox) {
    openForm<gui::ChargeForm>();
    settle();
    // The step is 100 and the range 1 to 9999, with results held at the ends: 1 + 100 = 101, 9999
    // + 100 stays 9999.
    const std::pair<const char*, const char*> presses[] = {
        {"quest_jian.png", "1"},   {"quest_jia.png", "101"},   {"quest_max.png", "9999"},
        {"quest_jia.png", "9999"}, {"quest_jian.png", "9899"}, {"quest_min.png", "1"},
        {"quest_jia.png", "101"},
    };
    int changes = 0;
    expect<gui::SpinBox>().bindEvtonChange(this, [&] { ++changes; });
    for (const auto& [button, shown] : presses) {
        tap(picture(button));
        EXPECT_EQ(expect(ofClass<FontText>().within(ofClass<gui::SpinBox>())).text, shown);
    }
    // A press that leaves the number as it was, such as plus at 9999, is reported too.
    EXPECT_EQ(changes, std::ssize(presses));
    shot("chained");

    thePlayer().setMoney(50);
    answerNext("setWallet", R"({"money": 5000})");
    confirm();
    // The request carries the new total, 50 + 101 = 151, while the message names only the amount
    // added.
    EXPECT_EQ(lastRequest("setWallet").params.at("money"), "151");
    expect(text("Added 101 gold"));
    EXPECT_FALSE(sees(ofClass<gui::ChargeForm>()));
}

}  // namespace
