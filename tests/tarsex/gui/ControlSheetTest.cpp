// Draws every control with the game's own pictures and text styles on one sheet, shots/gui/controls.png.
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"
#include "tarsex/tarsex_gui/controls/MoveButton.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/RadioButton.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_gui/controls/SimpleBtn.h"
#include "tarsex/tarsex_gui/controls/StateButton.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"
#include "tarsex/tarsex_gui/controls/TextInput.h"
#include "tarsex/tarsex_utils/ImageCache.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Bitmap;
using engine::Rect;
using engine::Vec2;

namespace {

// The number of pixels in which two screenshots differ, within an area of the screen.
int changedPixels(const Bitmap& before, const Bitmap& after, const Rect& area) {
    // Both pictures must have the same size, because the loops take their limits from the first
    // one alone.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // Bitmap rows run down from the top while the scene's y runs up, so the row is turned
            // over. The half moves the point to the middle of the pixel: row 0 of 640 lies at y
            // 639.5.
            const Vec2 point{x + 0.5f, before.height() - y - 0.5f};
            changed += before.at(x, y) != after.at(x, y) && area.contains(point);
        }
    }
    return changed;
}

// Glyphs over a shadow stand a pixel out of their box, and a text input is smaller than its background.
Rect drawingArea(Widget& control) {
    // The cast tells the text input from the other controls. Its drawing may reach 18 pixels past
    // its box, that of the others one.
    const float overhang = dynamic_cast<TextInput*>(&control) ? 18 : 1;
    const Rect box = control.boundingBoxToScene();
    // The box grows on all four sides, so the size gains twice the overhang. A box of 100 by 20 at
    // (50, 50) becomes 102 by 22 at (49, 49).
    return {box.origin.x - overhang, box.origin.y - overhang, box.size.width + 2 * overhang,
            box.size.height + 2 * overhang};
}

// Fills one form with controls, a row at a time. Everything added to m_form after SetUp is later
// hidden and compared by the test, so a new control needs a place where it neither covers nor
// touches another one.
class ControlSheetTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The loop variable is a std::string so that the path can be joined with +. A sheet that
        // fails to load ends SetUp here.
        for (const std::string sheet : {"all/all_tubiao", "shared/shared"}) {
            ASSERT_TRUE(
                engine::SpriteFrameCache::instance().addSheet("datas/picture/ui/" + sheet + ".plist"));
        }
        ImageCache::instance()->addImagesFromFile("datas/picture/ui/splice/splice.plist");
        // The first panel covers the whole 960 by 640 screen and the second leaves a margin of 28
        // on each side. Both belong to the backdrop and must be in the form before the test counts
        // its children.
        addPanel(m_form, "all_di0_", kAllPieces, {960, 640}, at(480, 320));
        addPanel(m_form, "all_di1_", kCornerEdgeAndCentre, {904, 584}, at(480, 320));
    }

    // Creates a control for m_root, hangs it into the form and then places it. The remaining
    // arguments go on to the control's own constructor.
    template <class T, class... Arguments>
    T* add(const Placement& placement, Arguments&&... arguments) {
        T* control = createInst<T>(m_root, std::forward<Arguments>(arguments)...);
        m_form->addChild(control);
        placement.applyTo(*control);
        return control;
    }

    // Gives back a picture that has no parent yet; the list that receives it takes it in.
    Image* image(const std::string& name) { return createInst<Image>(m_root, utils::getSpriteFrame(name)); }

    void addButtons() {
        addButton(m_form, "all_queding.png", at(120, 565));
        addButton(m_form, "all_queding.png", at(270, 565))->setEnable(false);
        add<SimpleBtn>(at(400, 565), utils::getSpriteFrame("all_smallcao.png"), "Simple");
        add<MoveButton>(at(485, 565), "all_jiantou.png");
        // Both states stand side by side: off at x 545 and 700, on at 600 and 815.
        for (const bool on : {false, true}) {
            add<CheckBox>(at(on ? 600 : 545, 565), "all_jiahaoanniu.png", "login_cha.png")->setSelect(on);
            auto* state = add<StateButton>(at(on ? 815 : 700, 555), "main_renwu.png");
            // The second picture is given before the state is switched, so that the clicked state
            // has something to show.
            state->setSelectedImage("main_jineng.png");
            state->setClickedState(on);
        }
        add<RadioButton>(at(895, 555).anchor(kCentre), "all_huadong1_2.png", "all_huadong1_1.png", 3, 6);
    }

    void addBarsAndFields() {
        // This number sets both the value and the place of a bar: 25, 50 and 75 put the bars at x
        // 120, 270 and 420.
        int percent = 25;
        for (const std::string filling : {"all_lantiao", "all_lvtiao", "all_zitiao"}) {
            auto* bar = add<ProgressBar>(at(percent * 6 - 30, 480),
                                         stripFrame("all_expk_zuo.png", "all_expk_zhong.png", {140, 30}),
                                         filling + "lashen.png", filling + "yuanjiao.png");
            bar->setTopInterval(3);
            // With a maximum of 100, the value is the percentage itself.
            bar->setMaxValue(100);
            bar->setValue(percent);
            percent += 25;
        }
        add<TextImage>(at(550, 480), utils::getSpriteFrame("all_smallcao.png"))->setText("12/40");
        add<TextInput>(at(770, 480), "all_mingshengkuang.png", "Name")->setString("Anne 船长");
        add<ImageFont>(at(770, 425).anchor(kCentre), "battle_hong_", -1234);
        add<ImageFont>(at(770, 380).anchor(kCentre), "battle_lv_", 567890);
        addTiled(m_form, "all_fengexian.png", {860, 2}, at(480, 235));
    }

    void addTexts() {
        float y = 432;
        // The same line is drawn in each of three styles, 36 apart, at y 432, 396 and 360. Its
        // letters reach below the baseline, and the Chinese part needs other glyphs, so a cut line
        // shows in the picture.
        for (const EMagicType type : {MAGIC_NORMAL, MAGIC_STROKE, MAGIC_SHADOW}) {
            auto* text = add<MagicText>(at(50, y).anchor(kLeft),
                                        "Jolly quay, Wigby's fjord! 扬帆起航，寻找宝藏", type);
            // The plain style has neither outline nor shadow and is drawn dark to stand out from
            // the panel; the other two are white.
            text->setForeColor(type == MAGIC_NORMAL ? engine::Color3{74, 44, 20} : engine::kWhite);
            y -= 36;
        }
        // The hollow frame and the text are children of this panel, not of the form. They vanish
        // together with it and count as one control. The frame is 20 smaller both ways, which
        // leaves 10 on each side.
        auto* sheet = addPanel(m_form, "all_di6_", kAllPieces, {440, 90}, at(265, 288));
        addPanel(sheet, "all_di7_", kHollowPieces, {420, 70}, centreOf(sheet));
        // The tagged words must occur in the text itself, as "500 gold" does here.
        addText(sheet, "Wrapped text can show a value like 500 gold in another style.", {"brown_1", 22, 380},
                centreOf(sheet))
            ->addTagText("500 gold", "green_1");
        auto* strip = addStrip(m_form, "all_expk_zuo.png", "all_expk_zhong.png", {400, 30}, at(710, 288));
        addText(strip, "Three pieces 三段", {"yellow_1", 22}, centreOf(strip));
    }

    // Each holds more than it can show.
    void addLists() {
        auto* scroll = add<ScrollView>(at(175, 135).anchor(kCentre), 230, 170, 2);
        auto* pages =
            add<PageView>(at(480, 145).anchor(kCentre), "all_huadong1_1.png", 2, 1, 216, 150, 10, 0);
        auto* tree = add<ScrollTreeView>(at(780, 135).anchor(kCentre), engine::Size{200, 170});
        for (const char* picture : {"main_team.png", "main_cangku.png", "main_qianghua.png",
                                    "main_zhenxing.png", "main_renwu.png", "main_jineng.png"}) {
            // image() is called once for each list, since one widget cannot hang in two parents.
            scroll->addItem(image(picture));
            pages->addItem(image(picture));
        }
        pages->showPageFlag(true);
        // Children are added by the index of their parent, so the parent has to be in the tree
        // first. The two parents get the indexes 0 and 1.
        for (int parent = 0; parent < 2; ++parent) {
            tree->addItem(image("all_zhenxing.png"));
            for (int child = 0; child < 2; ++child) tree->addItem(parent, image("all_smallcao.png"));
            tree->setChildsVisit(parent, true);
        }
    }
};

TEST_F(ControlSheetTest, EveryControlDrawsItselfAndKeepsToItsPlace) {
    // Children up to this count belong to the backdrop and are skipped in the loop below.
    const size_t backdrops = m_form->childWidgets().size();
    addButtons();
    addBarsAndFields();
    addTexts();
    addLists();
    // Gives the controls half a second to settle. The later screenshots are compared with a single
    // one, so anything still moving would count as a change.
    step(0.5f);
    saveShot("gui/controls");

    // Hiding a control takes pixels away from its own box, and from nowhere else.
    const Bitmap sheet = screenshot();
    const Rect screen{0, 0, 960, 640};
    // The list is held by value and read after all controls are in place, so it has the order in
    // which they were added.
    const auto controls = m_form->childWidgets();
    for (size_t i = backdrops; i < controls.size(); ++i) {
        Widget& control = *controls[i];
        SCOPED_TRACE(std::to_string(i) + " " + typeid(control).name());
        control.setVisible(false);
        const Bitmap without = screenshot();
        // The control is shown again before the comparison, so that the next round differs from
        // the full sheet by its own control alone.
        control.setVisible(true);

        // More than 100 changed pixels prove that the control draws something visible. Equal
        // counts for its area and for the whole screen prove that nothing lies outside: 5000
        // inside and 5003 on the screen would mean three stray pixels.
        const int inside = changedPixels(sheet, without, drawingArea(control));
        EXPECT_GT(inside, 100);
        EXPECT_EQ(changedPixels(sheet, without, screen), inside);
    }
}

}  // namespace
