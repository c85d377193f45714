// A fixture for code that uses the log and singletons. Every test starts without any singleton.
#pragma once

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/System.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tests/support/EngineTest.h"

// The test fails by itself on an error or assertion that it has not taken with takeReports().
class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::setMessageBoxHandler([](const std::string&, const std::string&) {});
        Log::setObserver([this](const Log::Entry& entry) {
            if (entry.level >= Log::Level::Error) m_reports.push_back(entry.message);
        });
    }

    void TearDown() override {
        director().reset();
        vek::SingletonRegistry::destroyAll();
        Log::setObserver({});
        engine::setMessageBoxHandler({});
        engine::files::setResourceRoot(m_resourceRoot);
        EXPECT_THAT(takeReports(), testing::IsEmpty()) << "The game logged an error or an assertion.";
        EngineTest::TearDown();
    }

    // From now on resources are those that the test writes with writeFile(), not the game's.
    static void useScratchResources() { engine::files::setResourceRoot(engine::files::profileFolder()); }

    // The messages of the errors and assertions logged since the last call.
    std::vector<std::string> takeReports() { return std::exchange(m_reports, {}); }

private:
    const std::string m_resourceRoot = engine::files::resourceRoot();
    std::vector<std::string> m_reports;
};
