/*
 * Brings up a desktop with a root and one form before a test and takes them down after it, while
 * two observers gather logged errors and the names of missing pictures. What a test has not taken
 * from these lists by the end makes it fail. The helpers register plain frames, or write made-up
 * pieces to a sheet and a plist that the image cache then loads.
 */
#include "tests/tarsex/gui/GuiTest.h"

#include <sstream>

#include "engine/io/Files.h"
#include "tarsex/tarsex_utils/ImageCache.h"

using namespace engine;
using testing::IsEmpty;

void GuiTest::SetUp() {
    EngineTest::SetUp();
    m_outerObserver = Log::setObserver([this](const Log::Entry& entry) {
        if (entry.level >= Log::Level::Error) m_reports.push_back(entry.message);
    });
    utils::setMissingPictureObserver([this](const std::string& name) { m_missingPictures.push_back(name); });
    addFrame("all_error.png", 16, 16, {255, 0, 255, 255});

    m_root = create<gui::Root>();
    desktop().runWithRoot(m_root);
    m_form = m_root->createForm<gui::Form>();
    m_form->setSeparateOpacity(0);
    step();
}

void GuiTest::TearDown() {
    // Both observers stay in place until the teardown is over, so what it logs still counts
    // against the test.
    vek::SingletonRegistry::destroyAll();
    EngineTest::TearDown();
    utils::setMissingPictureObserver({});
    Log::setObserver(m_outerObserver);
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_THAT(takeMissingPictures(), IsEmpty());
}

SpriteFrame* GuiTest::addFrame(const std::string& name, int width, int height, Pixel color) {
    const auto frame = make<SpriteFrame>(make<Texture>(Bitmap(width, height, color)));
    SpriteFrameCache::instance().add(name, frame);
    return frame;
}

void GuiTest::addPieces(const std::map<std::string, Bitmap>& pieces) {
    // The pieces stand in one column, so their heights together must fit into 512: three pieces of
    // 2 pixels start at y 0, 2 and 4.
    constexpr int kSheetExtent = 512;
    Bitmap sheet(kSheetExtent, kSheetExtent);
    std::ostringstream plist;
    plist << "<plist><dict><key>frames</key><dict>";
    int y = 0;
    for (const auto& [name, piece] : pieces) {
        sheet.copy(piece, 0, y);
        plist << "<key>" << name << "</key><dict>";
        for (const auto& [key, value] :
             {std::pair{"x", 0}, {"y", y}, {"width", piece.width()}, {"height", piece.height()}}) {
            plist << "<key>" << key << "</key><integer>" << value << "</integer>";
        }
        plist << "</dict>";
        y += piece.height();
    }
    plist << "</dict></dict></plist>";

    // The running number keeps the files of a second call apart from those of the first.
    const std::string name = "pieces" + std::to_string(m_sheetCount++);
    sheet.savePng(files::writablePath() + name + ".png");
    ImageCache::instance()->addImagesFromFile(writeFile(name + ".plist", plist.str()));
}
