// A fixture with a running screen and one form on it, to which tests add widgets of made-up pictures.
#pragma once

#include <gmock/gmock.h>

#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tests/support/EngineTest.h"

// The test fails by itself on a logged error or assertion, or a missing picture, that it has not taken. The
// fixture is a BaseObject, so that lambdas can be bound to it.
class GuiTest : public EngineTest, public BaseObject {
protected:
    using Strings = std::vector<std::string>;

    void SetUp() override;
    void TearDown() override;

    // Registers a frame of one colour.
    static engine::SpriteFrame* addFrame(const std::string& name, int width, int height,
                                         engine::Pixel color = {255, 255, 255, 255});
    // Loads pieces for stretchable images into the image cache.
    void addPieces(const std::map<std::string, engine::Bitmap>& pieces);

    // A handler that appends `name` to the events.
    auto record(std::string name) {
        return [this, name = std::move(name)] { m_events.push_back(name); };
    }

    // Each returns what has come since the last call.
    Strings takeEvents() { return std::exchange(m_events, {}); }
    Strings takeReports() { return std::exchange(m_reports, {}); }
    Strings takeMissingPictures() { return std::exchange(m_missingPictures, {}); }

    static engine::Input& input() { return director().input(); }
    static gui::Desktop& desktop() { return *gui::Desktop::instance(); }

    gui::Root* m_root = nullptr;
    gui::Form* m_form = nullptr;  // without its dimming

private:
    Strings m_events;
    Strings m_reports;
    Strings m_missingPictures;
    Log::Observer m_outerObserver;
    int m_sheetCount = 0;
};
