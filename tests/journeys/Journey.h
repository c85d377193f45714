// The fixture of tests that play the game through its screens. docs/testing.md is the guide.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/Driver.h"

using drive::As;
using drive::Fault;
using drive::messageId;
using drive::ofClass;
using drive::picture;
using drive::text;
using drive::textKey;
using protocol::ParamMap;

/// Name the suite after the feature: `using PubJourney = Journey;` saves its shots to shots/pub/ in the build
/// folder.
///
/// Each problem (see Problems.h) fails the test, which goes on, unless the options handle problems otherwise;
/// a step that cannot be taken ends it. A test that has failed prints its last screen and saves it as a shot.
class Journey : public testing::Test, public drive::Driver {
protected:
    explicit Journey(drive::DriverOptions options = {});

    void TearDown() override;

    void shot(const std::string& name);

    /// Plays a fight at sea on, tapping each plate that tells how it went once it shows, as a player who has
    /// read it, until `done` holds.
    void readPlatesUntil(const std::string& what, const std::function<bool()>& done,
                         double patience = kPatience);

    /// The options of a journey in a window of `size`.
    static drive::DriverOptions inWindow(engine::Size size) {
        drive::DriverOptions options;
        options.width = static_cast<int>(size.width);
        options.height = static_cast<int>(size.height);
        return options;
    }
};

/// The window sizes that a journey of every shape plays in, and the name of its case for each.
inline const std::vector<engine::Size> kWindowSizes = {
    {960, 640}, {1024, 768}, {1136, 640}, {1920, 1080}, {800, 600}};
inline std::string windowSizeName(const testing::TestParamInfo<engine::Size>& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}
