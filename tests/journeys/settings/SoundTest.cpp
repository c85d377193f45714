// Each screen that has a track of its own starts it, and the two sound switches keep the game quiet.
#include "Classes/SimpleSound.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "Classes/gui/scene/settings/SystemSetForm.h"
#include "engine/audio/Audio.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tools/drive/Openings.h"

namespace {

using engine::Audio;

// One row of the table: an opening's name, which openingNamed resolves, and the track expected
// once that screen is open.
struct Track {
    const char* opening;
    const char* music;
};

const Track kTracks[] = {
    {"HomeScene", music::kTheme},        {"ShowRoomForm", music::kTheme},
    {"RobForm", music::kTheme},          {"WorldScene", music::kWorldMap},
    {"MissionForm", music::kWorldMap},   {"SeaScene", music::kSeaWorld},
    {"BattleScene", music::kLandBattle}, {"SeaBattleScene", music::kSeaBattle},
    {"Voyage", music::kSeaWorld},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Track's namespace.
// Failures then print the opening's name and not the raw bytes of the struct.
void PrintTo(const Track& track, std::ostream* out) {
    *out << track.opening;
}

// An unknown name throws, so a misspelt row in kTracks fails its test and is not passed over.
const drive::Opening& openingNamed(const std::string& name) {
    for (const drive::Opening& opening : drive::allOpenings()) {
        if (name == opening.name) return opening;
    }
    throw drive::Failure("no opening named " + name);
}

class SoundJourney : public HomeJourney {
protected:
    /// The harbour with its music playing, as after a launch with the sound on.
    void arriveWithMusic() {
        start();
        arrive(As::Veteran);
        // A fatal assertion in a helper ends the helper alone; the calling test carries on from
        // its next line.
        ASSERT_TRUE(Audio::instance().isMusicPlaying());
    }

    // The stage is set up before prepare and open use it. prepare is optional, and what it starts
    // is settled before the screen opens. The last wait gives the screen time to start its track.
    void open(const drive::Opening& opening) {
        m_stage.setUp();
        if (opening.prepare) opening.prepare(m_stage);
        settle();
        opening.open(m_stage);
        settle();
        wait(1);
    }

    /// The sound page of the settings; its check boxes are music, then effects.
    void openSoundPage() {
        ui().showSystemSetForm();
        form<SystemSetForm>().panel()->sound();
        settle();
    }

    drive::OpeningStage m_stage{*this};
};

// The journey already brings the test fixture, so the parameter comes from WithParamInterface and
// not from TestWithParam, which would add a second testing::Test base.
class TrackJourney : public SoundJourney, public testing::WithParamInterface<Track> {};

TEST_P(TrackJourney, TheScreenStartsItsTrack) {
    arriveWithMusic();
    // The track playing beforehand must differ from the expected one, or a screen that starts
    // nothing would pass.
    const char* other = GetParam().music == music::kLogin ? music::kTheme : music::kLogin;
    SimpleSound::instance()->playBackgroundMusic(other);
    ASSERT_EQ(Audio::instance().currentMusic(), other);

    open(openingNamed(GetParam().opening));
    EXPECT_EQ(Audio::instance().currentMusic(), GetParam().music);
    EXPECT_TRUE(Audio::instance().isMusicPlaying());
}

TEST_P(TrackJourney, WithTheMusicSwitchedOffTheScreenStartsNothing) {
    arriveWithMusic();
    tap(picture("main_yinyue.png"));
    ASSERT_FALSE(Audio::instance().isMusicPlaying());

    open(openingNamed(GetParam().opening));
    EXPECT_FALSE(Audio::instance().isMusicPlaying());
    // currentMusic keeps its last track after the music stops, so a BattleScene that asked for its
    // own track would show here as kLandBattle.
    EXPECT_EQ(Audio::instance().currentMusic(), music::kTheme);
}

// The opening becomes part of the test's name, so it may appear in kTracks only once and must hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TrackJourney, testing::ValuesIn(kTracks),
                         [](const testing::TestParamInfo<Track>& info) { return info.param.opening; });

TEST_F(SoundJourney, TheSettingsSilenceTheMusicAndTheEffects) {
    arriveWithMusic();
    tap(picture("main_zhenxing.png"));
    EXPECT_EQ(Audio::instance().lastEffect(), "datas/sound/gun.ogg");
    gui::Desktop::currentRoot()->deleteToForm();

    openSoundPage();
    tap(ofClass<gui::CheckBox>().nth(0));
    EXPECT_FALSE(Audio::instance().isMusicPlaying());
    tap(ofClass<gui::CheckBox>().nth(1));
    gui::Desktop::currentRoot()->deleteToForm();
    const std::string marker = music::kLogin;  // any sound that is not the gun
    // The gun was the last effect before the switch went off, so a silent tap could not be told
    // from a loud one. Overwriting the record with the marker makes a new gun shot visible.
    Audio::instance().playEffect(marker);
    Audio::instance().stopAllEffects();
    ASSERT_EQ(Audio::instance().lastEffect(), marker);
    tap(picture("main_zhenxing.png"));
    EXPECT_EQ(Audio::instance().lastEffect(), marker);
    EXPECT_FALSE(Audio::instance().isMusicPlaying());
    gui::Desktop::currentRoot()->deleteToForm();

    openSoundPage();
    tap(ofClass<gui::CheckBox>().nth(0));
    // Switching the music on again resumes the theme at once, while the settings are still open.
    EXPECT_EQ(Audio::instance().currentMusic(), music::kTheme);
    EXPECT_TRUE(Audio::instance().isMusicPlaying());
}

}  // namespace
