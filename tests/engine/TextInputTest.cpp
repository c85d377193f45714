/*
 * Drives text entry through the director's input, as a player would: a tap picks the box that has
 * the focus, and typed text and backspaces go to it. The boxes hang on a panel of scale 2, so tap
 * positions are twice the positions given to addBox(). Results are read from the box's text, or
 * from screenshots where only the drawing matters.
 */
#include <gmock/gmock.h>

#include "engine/input/EditBox.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TextInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runScene();
        panel = create<Node>();
        panel->setScale(2);
        scene->addChild(panel);
    }

    // 200 x 80 in the window, centred on twice the position.
    EditBox* addBox(Vec2 position) {
        auto* box = create<EditBox>(Size{100, 40},
                                    create<SpriteFrame>(create<Texture>(Bitmap(9, 9, {0, 0, 90, 255}))));
        box->setPosition(position);
        panel->addChild(box);
        return box;
    }

    static void type(const std::string& text) { director().input().typeText(text); }
    static void backspace() { director().input().pressBackspace(); }

    Node* panel = nullptr;
};

TEST_F(TextInputTest, TypingGoesToTheBoxTouchedLast) {
    EditBox* first = addBox({100, 100});
    EditBox* second = addBox({100, 200});
    type("nobody");
    // The first box covers x 100 to 300 and y 160 to 240, so this is just inside its corner. The
    // second covers y 360 to 440, and x = 310 further down misses it by ten.
    tap({290, 230});
    type("one");
    tap({110, 370});
    type("two");
    tap({310, 400});
    type("outside");
    second->setVisible(false);
    tap({200, 400});
    type("hidden");
    EXPECT_EQ(first->getText(), "one");
    EXPECT_EQ(second->getText(), "two");

    tap({200, 200});
    first->removeFromParent();
    EXPECT_EQ(director().input().getTextFocus(), nullptr);
}

TEST_F(TextInputTest, TheLimitCountsCharactersAndSparesASetText) {
    EditBox* box = addBox({100, 100});
    box->setMaxLength(3);
    tap({200, 200});
    type("a\t\u7EA7\u00E9z");
    // The tab is dropped, and the three characters kept take six bytes in UTF-8, so a limit on
    // bytes would have cut the text sooner.
    EXPECT_EQ(box->getText(), "a\u7EA7\u00E9");
    backspace();
    EXPECT_EQ(box->getText(), "a\u7EA7");

    // Eight characters stay although the limit is 3. The limit then refuses the "x", so the
    // backspace takes the "n".
    box->setText("Magellan");
    type("x");
    backspace();
    EXPECT_EQ(box->getText(), "Magella");
}

TEST_F(TextInputTest, ReturnEndsTheEditingAndItsHandlerMayRemoveTheBox) {
    struct Closer : EditBoxDelegate {
        void editBoxReturn(EditBox* box) override {
            // The box leaves its parent inside its own handler and is still read on the next line,
            // so the input has to keep it alive until the handler returns. The Watch shows that it
            // is gone once typeText() is back.
            box->removeFromParent();
            entered = box->getText();
        }
        std::string entered;
    } closer;
    const Watch<EditBox> box(addBox({100, 100}));
    box->setDelegate(&closer);
    step();
    tap({200, 200});
    type("ahoy\n");
    EXPECT_EQ(closer.entered, "ahoy");
    EXPECT_FALSE(box);
}

TEST_F(TextInputTest, APasswordIsMaskedAndLongTextStaysInsideTheBox) {
    EditBox* box = addBox({100, 100});
    const Bitmap blank = screenshot();
    box->setPlaceHolder("Name");
    EXPECT_FALSE(screenshot() == blank);

    box->setText("**");
    const Bitmap asterisks = screenshot();
    box->setPassword(true);
    // Two characters but four bytes: the picture equals that of two asterisks only if the mask
    // counts characters.
    box->setText("a\u7EA7");
    EXPECT_TRUE(screenshot() == asterisks);

    box->setPassword(false);
    tap({200, 200});
    type("The quick brown fox jumps over");
    Bitmap around = screenshot();
    EXPECT_FALSE(around == blank);
    // The patch has the size of the box on screen. With it painted over from the blank picture,
    // equality means that no pixel outside has changed.
    around.copy(blank, 100, 400, 200, 80, 100, 400);
    EXPECT_TRUE(around == blank);
}

TEST_F(TextInputTest, AFieldAndItsDelegateDeleteOneCharacterBetweenThem) {
    struct Mirror : TextFieldDelegate {
        bool onTextFieldDeleteBackward(TextField* field, const std::string&) override {
            // The delegate has already removed the last character. If the field then cut one from
            // the new text, "a" would be left.
            field->setString("ab");
            return false;
        }
    } mirror;
    auto* field = create<TextField>();
    panel->addChild(field);
    field->setDelegate(&mirror);
    field->attachKeyboard();
    type("ab\u7EA7");
    backspace();
    EXPECT_EQ(field->getString(), "ab");
    type("\n");
    EXPECT_FALSE(field->hasKeyboard());
}

}  // namespace
}  // namespace engine
