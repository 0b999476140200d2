// The games' play scripts run by the app itself, headless on a fresh data folder, with everything it mixes
// captured: where a game says a word (a name, a number, a letter, a praise line, an intro), the capture holds
// the spoken clip of that word, found by cross-correlation with the clip the build spoke, and no instrument
// stood in for it.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "CapturedRun.h"
#include "CapturedWav.h"
#include "LogCapture.h"
#include "SpokenClipFinder.h"
#include "TempDir.h"
#include "engine/audio/AudioClip.h"
#include "ui/audio/BuiltInVoices.h"

namespace {

// A word is heard where the whole clip correlates above kWhole (near 1 when it plays on its own) or, under
// the game's other sounds or cut short by the next word, where at least kStretches of its 50 ms stretches
// correlate closely. Words that were not said stay below both (about 0.55 and 2 in these captures).
constexpr double kWhole = 0.7;
constexpr int kStretches = 5;

bool Heard(const uitest::SpokenClipFinder::Match& match) {
    return match.score > kWhole || match.unchanged >= kStretches;
}

struct Word {
    const char* what;
    std::vector<const char*> tags;  // any of them will do: which one is said depends on the round
};

struct Case {
    const char* name;
    const char* script;
    int seconds;
    std::vector<Word> words;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class VoiceCaptureTest : public ::testing::TestWithParam<Case> {};

TEST_P(VoiceCaptureTest, EveryWordDueIsTheSpokenClipOfThatWord) {
    const Case& c = GetParam();
    testsupport::TempDir folder;
    testsupport::LogCapture log;
    // Seeded, so the round's draws (which animal, which praise) repeat.
    ASSERT_EQ(playtest::CapturedRun::Play(folder.Path(), c.script, c.seconds, {"--seed", "1"}), 0);

    uitest::CapturedWav capture(playtest::CapturedRun::Wav(folder.Path()));
    ASSERT_GT(capture.Frames(), 0);
    const std::vector<float> heard = capture.Left();
    const auto find = [&](const std::string& tag) {
        const auto clip = engine::AudioClip::Load(BuiltInVoices::Folder() / "English" / (tag + ".mp3"));
        EXPECT_FALSE(clip->IsEmpty()) << tag << ": the build spoke no clip of it";
        EXPECT_EQ(clip->SampleRate(), capture.SampleRate());
        return uitest::SpokenClipFinder::Find(heard, uitest::SpokenClipFinder::LeftOf(clip->Samples()),
                                              capture.SampleRate());
    };
    for (const Word& word : c.words) {
        uitest::SpokenClipFinder::Match best;
        std::string bestTag;
        for (const char* tag : word.tags) {
            EXPECT_FALSE(log.Contains(std::string("no voice-over for \"") + tag + "\""))
                << tag << ": an instrument stood in for the word";
            const auto match = find(tag);
            if (Heard(match) && !Heard(best)) {
                best = match;
                bestTag = tag;
            }
        }
        EXPECT_TRUE(Heard(best)) << word.what << " is not heard as words";
        if (Heard(best)) std::cout << word.what << ": \"" << bestTag << "\" at " << best.seconds << " s\n";
    }
    // Words of other games: the search does not hear what was not said.
    for (const char* tag : {"26", "Broccoli"}) {
        const auto match = find(tag);
        EXPECT_FALSE(Heard(match)) << tag << " heard at " << match.seconds << " s (" << match.score << ", "
                                   << match.unchanged << ")";
    }
}

const std::vector<Word> kPraise{{"a praise line of the finish screen",
                                 {"awesome", "goodjob", "congratulations", "fantastic", "excellent", "brilliant"}}};

INSTANTIATE_TEST_SUITE_P(
    Games, VoiceCaptureTest,
    ::testing::Values(
        Case{"AnimalFeed",
             "AnimalFeed.script",
             60,
             {{"the animal's name", {"Rabbit", "Dog", "Monkey", "Cat", "Mouse", "Bear"}},
              {"the intro", {"AnimalFeed"}}}},
        Case{"BalloonPop",
             "BalloonPop.script",
             88,
             {{"the intro", {"BalloonPopIntro1"}}, {"the target letter", {"A", "B", "C", "D", "E", "F"}}}},
        Case{"BodyPart",
             "BodyPart.script",
             72,
             {{"a part's name", {"eye", "ear", "mouth", "hand", "leg", "foot"}}, kPraise[0]}},
        Case{"JoinDots",
             "JoinDotsActivity.script",
             55,
             // Its praise is heard in some runs only (where it falls against the last numbers varies
             // with the run's real time); body parts checks the praise.
             {{"a dot's number", {"1", "2", "3", "4", "5", "6", "7", "8"}}}},
        Case{"Rainbow", "Rainbow.script", 40, {{"the intro", {"Rainbow"}}}},
        Case{"SizeSorting", "SizeSorting.script", 40, {{"the intro", {"Sorting"}}}},
        Case{"Wordplay", "Wordplay.script", 32, {{"the intro", {"Wordplay"}}}},
        Case{"Tracing",
             "TracingMain.script",
             52,
             {{"the intro", {"Tracing"}}, {"the figure's name", {"V"}}, {"the cheer", {"TracingCheer"}}}},
        Case{"KidsRoom",
             "KidsRoomArrangement.script",
             40,
             {{"a category's name",
               {"kidsroom_floor", "kidsroom_wallpaper", "kidsroom_window", "kidsroom_sofa", "kidsroom_table",
                "kidsroom_cupboard", "kidsroom_lamp", "kidsroom_picture", "kidsroom_plant", "kidsroom_bed"}}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
