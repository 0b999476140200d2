#include "roleplay_games/baby_phone/MusicModuleController.h"

#include <gtest/gtest.h>

#include "BabyPhoneSceneTest.h"
#include "engine/audio/AudioSource.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace {

class MusicModuleControllerTest : public testsupport::BabyPhoneSceneTest {};

// A press swaps the background music for a tune, the next one brings the background music back, but only
// while the music setting is on.
TEST_F(MusicModuleControllerTest, TwoPressesPlayATuneAndThenGiveTheBackgroundMusicBack) {
    Open();
    auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(sounds->backgroundMusic);
    for (bool musicSetting : {true, false}) {
        sounds->IsMusic = musicSetting;
        sounds->TurnBackgroundMusicONOFF(true);
        auto* music = Component<MusicModuleController>("MusicButton");
        ASSERT_NE(music, nullptr);
        TapNamed("MusicButton");
        EXPECT_TRUE(music->_audioSource->IsPlaying());
        EXPECT_TRUE(music->_audioSource->Loop());
        EXPECT_FALSE(sounds->backgroundMusic->IsPlaying());
        Seconds(1);
        TapNamed("MusicButton");
        EXPECT_FALSE(music->_audioSource->IsPlaying());
        EXPECT_EQ(sounds->backgroundMusic->IsPlaying(), musicSetting);
    }
}

}  // namespace
