/*
 * Checks how widgets scale, fade, take their place, draw themselves and cope with missing
 * pictures, and how whole widget trees come out of JSON layouts. Geometry is read back from the
 * widgets, while colours are read from screenshots, since a shader's work shows nowhere else.
 * Layout tests go through load(), which writes the document to a file and has UIEditor build it
 * into m_form. Expected complaints are fetched with takeReports(), takeMissingPictures() or
 * takeErrors().
 */
#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "tarsex/tarsex_gui/common/ShaderMgr.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Size;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WidgetTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        addFrame("red.png", 100, 50, {255, 0, 0, 255});
    }

    // Builds into whatever m_form is at the time, so a test that wants a fresh form must replace
    // m_form first. The counter gives each document its own file name, so a second load in one
    // test does not reuse the first one's path.
    UILayout load(const std::string& document) {
        return UIEditor::instance()->initUI(m_form,
                                            writeFile(std::to_string(m_fileCount++) + ".tui", document));
    }

private:
    int m_fileCount = 0;
};

TEST_F(WidgetTest, ASeparateScaleStretchesThePictureButNotTheChildren) {
    Image* plate = addImage(m_form, "red.png");
    const Image* earlier = addImage(plate, "red.png");
    // Stretches 100 x 50 by 2 across and 4 up. Children keep their size whether they were added
    // before or after this.
    plate->stretchTo({200, 200});
    const Image* later = addImage(plate, "red.png");
    EXPECT_EQ(plate->boundingBoxToScene().size, Size(200, 200));
    EXPECT_EQ(earlier->boundingBoxToScene().size, Size(100, 50));
    EXPECT_EQ(later->boundingBoxToScene().size, Size(100, 50));

    // The common scale multiplies the separate one, 200 x 200 becoming 100 x 100, and unlike it
    // also reaches the children.
    plate->scale(0.5f, 0.5f);
    EXPECT_EQ(plate->boundingBoxToScene().size, Size(100, 100));
    EXPECT_EQ(later->boundingBoxToScene().size, Size(50, 25));

    // Without the separate scale the plate is 100 x 50 at 0.5 again, and the child's own scale
    // reads 1.
    plate->isSeparateScale(false);
    EXPECT_EQ(plate->boundingBoxToScene().size, Size(50, 25));
    EXPECT_EQ(later->getScaleY(), 1);

    plate->separateScaleX(0);
    EXPECT_THAT(takeReports(), ElementsAre("widget's separateScale must be a positive value."));
}

TEST_F(WidgetTest, OpacityPassesToChildrenUnlessSetSeparately) {
    Image* parent = addImage(m_form, "red.png");
    const Image* grandchild = addImage(addImage(parent, "red.png"), "red.png");
    parent->setOpacity(40);
    // Affects the parent alone: the grandchild keeps the 40 that came down through two levels.
    parent->setSeparateOpacity(0);
    EXPECT_EQ(parent->getOpacity(), 0);
    EXPECT_EQ(grandchild->getOpacity(), 40);
}

TEST_F(WidgetTest, APlacementIsCutToWholePointsAfterItsOffset) {
    Image* plate = addImage(m_form, "red.png", at(200.9f, 100.9f).anchor(kBottomLeft));
    // Across, 25.5 + 0.6 = 26.1 is cut to 26; cutting before the offset would give 25. Up, 12.5 -
    // 20 = -7.5 becomes -7, so the cut goes towards zero and not down.
    const Image* badge = addImage(plate, "red.png", at(plate, 0.255f, 0.25f).offset(0.6f, -20));
    EXPECT_EQ(badge->getPosition(), Vec2(26, -7));
    EXPECT_EQ(badge->getParentLBToScene(), Vec2(200, 100));
    EXPECT_EQ(addImage(plate, "red.png", at(plate, 0, 0.25f).exact())->getPositionY(), 12.5f);
}

TEST_F(WidgetTest, ADisabledWidgetIsGreyAlsoAfterTheContextWasRecreated) {
    Image* image = addImage(m_form, "red.png", at(100, 100));
    const auto shown = [] { return pixelAt(screenshot(), {100, 100}); };
    image->setEnable(false);
    EXPECT_TRUE(looksLike(shown(), {76, 76, 76}));

    // The new context comes first, then the renderer is told of the loss, then the shaders are
    // loaded again. The image must be grey without another setEnable.
    window().recreateContext();
    engine::Renderer::instance().contextLost();
    ShaderMgr::sharedShaderMgr()->reloadShaders();
    EXPECT_TRUE(looksLike(shown(), {76, 76, 76}));

    image->setEnable(true);
    EXPECT_TRUE(looksLike(shown(), engine::kRed));
}

TEST_F(WidgetTest, TheShadowProgramColoursEmptyTexelsBesideThePicture) {
    engine::Bitmap picture(40, 40);
    // The red stripe covers columns 10 to 19 and the rest stays empty. The shadow falls to the
    // right by up to 10 texels, so column 25 turns green, while column 5, just as near on the
    // left, stays black.
    picture.copy(engine::Bitmap(10, 40, {255, 0, 0, 255}), 10, 0);
    auto* sprite = attach(m_form, engine::create<engine::Sprite>(), at(0, 0).anchor(kBottomLeft));
    showBitmapOn(*sprite, picture);
    engine::Shader* shader = ShaderMgr::sharedShaderMgr()->programForKey(ShaderMgr::kShadow);
    shader->setUniform("u_texSize", {1.0f / 40, 1.0f / 40});
    shader->setUniform("u_sFrame", {10});
    shader->setUniform("u_sColor", {0, 1, 0, 1});
    shader->setUniform("u_showRect", {0, 1, 0, 1});
    sprite->setShader(shader);

    const engine::Bitmap shot = screenshot();
    EXPECT_TRUE(looksLike(pixelAt(shot, {5, 20}), engine::kBlack));
    EXPECT_TRUE(looksLike(pixelAt(shot, {15, 20}), engine::kRed));
    EXPECT_TRUE(looksLike(pixelAt(shot, {25, 20}), engine::kGreen));
}

TEST_F(WidgetTest, AMissingPictureIsReplacedAndTold) {
    EXPECT_EQ(addButton(m_form, "nowhere.png")->pictureName(), "all_error.png");
    EXPECT_EQ(addImage(m_form, "datas/nowhere.jpg")->pictureName(), "all_error.png");
    EXPECT_THAT(takeMissingPictures(), ElementsAre("nowhere.png", "datas/nowhere.jpg"));

    // Making a widget directly from a missing or null picture gives null, where the add helpers
    // above put in a replacement.
    EXPECT_EQ(createInst<Image>(m_root, "datas/nowhere.jpg"), nullptr);
    EXPECT_EQ(createInst<Image>(m_root, nullptr), nullptr);
    EXPECT_THAT(takeErrors(), HasSubstr("nowhere.jpg"));
}

TEST_F(WidgetTest, AnImageFontSpansItsGlyphsAndShowsNoBoxWhenFadedIn) {
    addFrame("pk_+.png", 10, 4);
    addFrame("pk_1.png", 20, 31);
    auto* number = add<ImageFont>(m_form, at(0, 0).anchor(kBottomLeft), "pk_", 11);
    EXPECT_EQ(number->shownText(), "+11");
    // The widths add up, 10 + 20 + 20 = 50, and the tallest glyph gives the height. The last glyph
    // starts at 30, and half of 31 is cut to 15.
    EXPECT_EQ(number->getContentSize(), Size(50, 31));
    EXPECT_EQ(number->getChildren().back()->getPosition(), Vec2(30, 15));

    addImage(m_form, "red.png", at(0, 0).z(-1));
    number->setOpacity(255);
    // The plus is 4 points high and sits near the middle of the 31, so at height 2 the red plate
    // behind must show through.
    EXPECT_TRUE(looksLike(pixelAt(screenshot(), {5, 2}), engine::kRed));

    number->setText("1?");
    EXPECT_EQ(number->getChildren().size(), 2u);
    // The 1 takes 20 points, and the picture replacing the missing glyph the other 16.
    EXPECT_EQ(number->getWidth(), 36);
    EXPECT_THAT(takeMissingPictures(), ElementsAre("pk_?.png"));
}

// Designed for 960 x 640. With the alignments used here, board hangs 130 below the middle of the
// top edge, corner sits 10 in from the bottom right and backdrop is centred. Two children of board
// share the name ok, so a lookup has to go by type as well.
constexpr const char* kLayout = R"({"type": "Form", "name": "form", "plists": [], "children": [
    {"type": "Widget", "name": "board", "size": [400, 200], "rpos": [0, -130], "ralign": 7, "rscale": 1,
     "anchor": [50, 50], "state": 36, "children": [
        {"type": "Button", "name": "ok", "image": "red.png", "size": [200, 100], "pos": [200.9, 100],
         "anchor": [50, 50], "state": 37, "zorder": 3},
        {"type": "FontText", "name": "title", "text": "A long title", "key": "brown_1", "fontsize": 20,
         "width": 60, "state": 4},
        {"type": "Image", "name": "ok", "image": "red.png"}]},
    {"type": "Image", "name": "corner", "image": "red.png", "rpos": [-10, 10], "ralign": 2, "state": 44},
    {"type": "Widget", "name": "backdrop", "size": [960, 640], "rpos": [0, 0], "ralign": 4},
    {"type": "Slider", "children": [{"type": "Widget", "name": "lost"}]}]})";

// Whatever the window's shape, a board and a corner button are scaled and moved by the same factor, the one
// that fits the design's window whole into it, and a backdrop covers the window.
TEST_F(WidgetTest, ALayoutFitsItselfToTheWindow) {
    // For 1920 x 1080 the ratios are 2 and 1.6875. Board and corner take the smaller, which puts
    // board at 1080 - 130 * 1.6875 = 860.625; backdrop takes the larger.
    const struct {
        Size window;
        Vec2 board;
        float boardScale;
        Vec2 corner;
        float cornerScale;
        float backdropScale;
    } cases[] = {{{960, 640}, {480, 510}, 1, {950, 10}, 1, 1},
                 {{1920, 1080}, {960, 860.625f}, 1.6875f, {1903.125f, 16.875f}, 1.6875f, 2},
                 {{1440, 1080}, {720, 885}, 1.5f, {1425, 15}, 1.5f, 1.6875f},
                 {{1136, 640}, {568, 510}, 1, {1126, 10}, 1, 1136 / 960.0f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.window.width);
        // The window must have its size before the layout is loaded, because positions and scales
        // are worked out from it.
        director().setWinSize(expected.window);
        m_form = m_root->createForm<Form>();
        const UILayout layout = load(kLayout);
        EXPECT_EQ(layout.get("board")->getPosition(), expected.board);
        EXPECT_EQ(layout.get("board")->getScale(), expected.boardScale);
        EXPECT_EQ(layout.get<Image>("corner")->getPosition(), expected.corner);
        EXPECT_EQ(layout.get<Image>("corner")->getScale(), expected.cornerScale);
        EXPECT_FLOAT_EQ(layout.get("backdrop")->getScale(), expected.backdropScale);
        EXPECT_EQ(layout.get("backdrop")->getPosition(), expected.window.centre());

        layout.get<Button>("ok")->bindEvtClick(this, record("ok"));
        // Just inside the corner of the button, which its size of 200 x 100 extends 100 and 50
        // points from the centre. At the picture's own 100 x 50 this tap would miss.
        tap(expected.board + Vec2{95, 45} * expected.boardScale);
        EXPECT_THAT(takeEvents(), ElementsAre("ok"));
    }
}

TEST_F(WidgetTest, ALayoutSetsStatesAndReportsWhatItLacks) {
    const UILayout layout = load(kLayout);
    const auto* title = layout.get<FontText>("title");
    EXPECT_TRUE(title->disabled);
    EXPECT_THAT(title->getText(), HasSubstr("\n"));
    EXPECT_TRUE(layout.get("corner")->isFlipX());
    EXPECT_FALSE(layout.get("corner")->clickTarget);

    // A lookup that finds no such name, or a widget of another type, gives null and reports the
    // name.
    EXPECT_EQ(layout.get("lost"), nullptr);
    EXPECT_EQ(layout.get<Image>("title"), nullptr);
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("'lost'"), HasSubstr("'title'")));
}

TEST_F(WidgetTest, AMalformedLayoutMakesWhatItCan) {
    EXPECT_TRUE(load("{\"type\": ").empty());
    EXPECT_EQ(takeReports().size(), 1u);
    EXPECT_TRUE(load("[1, 2]").empty());

    const UILayout layout = load(R"({"plists": 7, "children": [3, null, {"type": []},
        {"type": "Widget", "name": "odd", "size": "wide", "pos": {}, "rpos": [1], "ralign": -40, "children": "no"},
        {"type": "FontText", "name": "sizeless", "text": "Ahoy", "key": "white_1"},
        {"type": "Button", "name": "bare"}]})");
    // The number, the null and the object with a bad type are skipped. The other three are made,
    // and their fields of the wrong kind do no harm.
    EXPECT_EQ(m_form->getChildren().size(), 3u);
    EXPECT_EQ(layout.get("bare")->pictureName(), "all_error.png");
    EXPECT_THAT(takeMissingPictures(), ElementsAre(""));
}

}  // namespace
