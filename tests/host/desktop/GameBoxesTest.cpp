// What the engine would say in a native box while the desktop game runs.
#include <thread>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "host/desktop/GameBoxes.h"
#include "tests/support/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// BaseObject supplies listen(). The handler stands in for the game's own message box and records
// the texts that reach it.
class GameBoxesTest : public ServicesTest, public BaseObject {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        listen(GBE_SHOW_MESSAGE_BOX, [this](const GBEventArg& arg) {
            const std::string text = arg.as<gui::GBEventMessageBoxArg>().text;
            m_boxes.push_back(text);
            // A box whose showing says something again, as a failing layout would.
            if (text == "again") engine::showMessageBox("Error", "and again");
        });
    }

    std::vector<std::string> m_boxes;
};

TEST_F(GameBoxesTest, TheGamesBoxSaysItOnTheNextFrameAndOnlyForTheMainThread) {
    {
        // The inner scope is the point: messages turn into game events only while this object
        // lives.
        const GameBoxes boxes;
        engine::showMessageBox("Error", "broken battle record");
        // Joined at once, so the message has certainly been said before the step, and its absence
        // is no matter of timing.
        std::thread([] { engine::showMessageBox("Error", "from the network"); }).join();
        EXPECT_THAT(m_boxes, IsEmpty()) << "Out of whatever the game was doing.";
        step();
        EXPECT_THAT(m_boxes, ElementsAre("broken battle record"));

        engine::showMessageBox("Error", "again");
        // The handler speaks again while the box is being shown. A message merely put off would
        // appear on the second step, so two steps prove that it is not shown in the game at all.
        step();
        step();
        EXPECT_THAT(m_boxes, ElementsAre("broken battle record", "again"));
    }
    // With GameBoxes destroyed, the listener still stands but no event reaches it.
    engine::showMessageBox("Error", "while the game ends");
    step();
    EXPECT_THAT(m_boxes, ElementsAre("broken battle record", "again"));
}

}  // namespace
