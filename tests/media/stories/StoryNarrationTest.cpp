/*
 * The timing of word highlights against a story's narration is checked here, along with pausing,
 * muting and the splitting of a page into words. A page is started by Turn, which resets the old
 * page, sets the text and then begins the highlighting with a list of time stamps, one meant for
 * each word. The stamps are positions in the book-long clip, so words are timed by their distance
 * from the page's first stamp. StoryNarration reports text changes through onPageText, where the
 * fixture notes the times, and asks for a page again through replayPage.
 */
#include "media/stories/StoryNarration.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

namespace {

// A reader's narration on a silent book-long clip, with a record of when each word turned red.
class StoryNarrationTest : public testsupport::WorldTest {
protected:
    // The callbacks are set before any page is, so no change of text goes unrecorded. A frequency
    // of 0 makes the clip silent, and its 30 seconds reach beyond the latest stamp used, 13.1.
    void SetUp() override {
        auto* object = engine::GameObject::Create("StoryUI");
        source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        narration = object->AddComponent<StoryNarration>();
        narration->storyAudio = source;
        narration->pageTurnSeconds = 0.8;
        narration->onPageText = [this](const std::string&) { Record(); };
        narration->replayPage = [this] { ++replays; };
        clip = engine::AudioClip::Tone("narration", 0.0, 30.0);
        source->SetClip(clip);
    }
    // Notes the time of every word that has just turned red.
    void Record() {
        // Time is counted in frames since the page was turned, so the results do not depend on how
        // fast the test machine runs.
        const double now = Frame() / kFramesPerSecond - start;
        for (std::size_t i = 0; i < narration->wordList.size(); ++i) {
            // -1 marks a word that has not been red yet. Just the first time is kept, since the
            // text can change again while a word stays red.
            if (redAt.size() <= i) redAt.resize(i + 1, -1);
            if (narration->IsRed(i) && redAt[i] < 0) redAt[i] = now;
        }
    }
    // A page turn with its sound, as the reader makes one.
    void Turn(const std::string& text, const std::vector<float>& stamps, bool pageSound = true) {
        // The clock and the record are cleared before the narration is touched, because setting
        // the page may already report its text and so call Record.
        start = Frame() / kFramesPerSecond;
        redAt.clear();
        narration->ResetPageSyncData();
        narration->currentPageSoundAllowed = pageSound;
        narration->SetPage(text);
        // The wait before the first word is the page turn's 0.8 seconds when its sound plays,
        // otherwise 0. Highlighting is asked for when the page has text.
        narration->SyncedHighlighting(clip, pageSound ? narration->pageTurnSeconds : 0, stamps, !text.empty());
    }

    engine::AudioSource* source = nullptr;
    StoryNarration* narration = nullptr;
    std::shared_ptr<const engine::AudioClip> clip;
    std::vector<double> redAt;
    double start = 0;
    int replays = 0;
};

constexpr double kFrame = 1.0 / 60;

TEST_F(StoryNarrationTest, WordsTurnRedAtTheirDistanceFromTheFirstAfterThePageSound) {
    Turn("The lion woke", {12.0f, 12.5f, 13.1f});
    EXPECT_DOUBLE_EQ(source->Time(), 12.0) << "the narration starts at the page's first word";
    Seconds(2.5);
    ASSERT_EQ(redAt.size(), 3u);
    // The first word waits for the page sound, 0.8; the others add their distance from it: 12.5 -
    // 12.0 gives 1.3 and 13.1 - 12.0 gives 1.9.
    const double expected[] = {0.8, 1.3, 1.9};
    // Words change on whole frames, so a frame and a half of leeway is allowed.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(redAt[i], expected[i], 1.5 * kFrame) << "word " << i;
}

TEST_F(StoryNarrationTest, AReplayedPageHasNoPageSoundOffset) {
    Turn("The lion woke", {12.0f, 12.5f, 13.1f}, /*pageSound=*/false);
    Seconds(1.5);
    EXPECT_NEAR(redAt[0], 0.0, 1.5 * kFrame);
    // Without the offset the third word comes at 13.1 - 12.0 = 1.1 seconds.
    EXPECT_NEAR(redAt[2], 1.1, 1.5 * kFrame);
}

TEST_F(StoryNarrationTest, PausingAfterTheThirdWordResumesAtTheFourthAtOnce) {
    Turn("one two three four five", {1.0f, 1.5f, 2.0f, 2.5f, 3.0f});
    ASSERT_TRUE(StepUntil([&] { return narration->IsRed(2); }));
    narration->PauseStory();
    EXPECT_TRUE(narration->isStoryPaused);
    EXPECT_FALSE(source->IsPlaying());
    // The fourth word was due half a second after the third, so three seconds would be ample for
    // it to appear if the pause did not hold.
    Seconds(3);
    EXPECT_FALSE(narration->IsRed(3)) << "nothing turns red while paused";
    const double resumed = Frame() / kFramesPerSecond - start;
    // PauseStory is a toggle: the second call resumes.
    narration->PauseStory();
    Step(2);
    EXPECT_TRUE(narration->IsRed(3));
    // The rest of the half-second gap is not waited out, but the fifth word still keeps its own
    // distance of 0.5 from the fourth.
    EXPECT_NEAR(redAt[3], resumed, 2.5 * kFrame) << "the fourth word comes at once";
    EXPECT_FALSE(narration->IsRed(4));
    Seconds(0.6);
    EXPECT_TRUE(narration->IsRed(4));
    // Resuming in the middle of a page carries on from there and must not start the page again.
    EXPECT_EQ(replays, 0);
}

TEST_F(StoryNarrationTest, MuteShowsThePagePlainAndStopsTheHighlightsUnmuteReplaysThePage) {
    Turn("one two three", {1.0f, 1.5f, 2.0f});
    ASSERT_TRUE(StepUntil([&] { return narration->IsRed(0); }));
    // A toggle as well. Muting takes the red away from words that already had it, not just from
    // those to come.
    narration->AudioMute();
    EXPECT_TRUE(source->Mute());
    EXPECT_FALSE(narration->IsRed(0));
    EXPECT_EQ(narration->PageText().find(StoryNarration::kRed), std::string::npos);
    Seconds(2);
    EXPECT_FALSE(narration->IsRed(1)) << "no highlight while muted";
    narration->AudioMute();
    EXPECT_FALSE(source->Mute());
    // Unmuting does not pick up where the highlights stopped; it asks for the page from its start,
    // once.
    EXPECT_EQ(replays, 1);
}

TEST_F(StoryNarrationTest, TheNarrationPausesOneSecondAfterTheLastWordAndThePageStartsOverNext) {
    Turn("one two", {1.0f, 1.4f}, false);
    ASSERT_TRUE(StepUntil([&] { return narration->IsRed(1); }));
    EXPECT_TRUE(source->IsPlaying());
    // 0.9 and then 0.2 seconds bracket the one-second mark after the last word: still playing at
    // 0.9, paused by 1.1.
    Seconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    // The index is back at the first word, so a later start does not continue past the end of the
    // list.
    EXPECT_EQ(narration->currWordlistIndex, 0);
    narration->PauseStory();
    narration->PauseStory();
    EXPECT_EQ(replays, 1) << "play after the last word replays the page";
}

// Pages from a catalogue that do not match their text: never an index past a list.
TEST_F(StoryNarrationTest, PagesWithTooFewOrTooManyStampsHighlightOnlyWhatTheyCan) {
    struct Case {
        const char* text;
        std::vector<float> stamps;
        // The number of words expected red: the smaller of the word count and the stamp count.
        std::size_t red;
    };
    const Case kCases[] = {
        {"one two three", {}, 0},
        {"one two three", {4.0f}, 1},
        {"one two three", {4.0f, 4.2f}, 2},
        {"one", {4.0f, 4.2f, 4.4f}, 1},
    };
    for (const auto& c : kCases) {
        Turn(c.text, c.stamps, false);
        // Two seconds go beyond the widest spread of stamps, 0.4, and the one-second pause after
        // the last word.
        Seconds(2);
        std::size_t red = 0;
        for (std::size_t i = 0; i < narration->wordList.size(); ++i) red += narration->IsRed(i);
        EXPECT_EQ(red, c.red) << c.text << " with " << c.stamps.size() << " stamps";
        EXPECT_EQ(narration->wordList.size(), StoryNarration::GetIndividualWords(c.text).size());
        narration->PauseStory();  // resuming a finished or unread page indexes nothing either
        narration->PauseStory();
    }
}

TEST(StoryWordsTest, WordsAreSplitAtEverySpaceAndShownAsWritten) {
    // Two spaces in a row leave an empty word between them, which takes a place in the list and so
    // would take a time stamp too.
    EXPECT_EQ(StoryNarration::GetIndividualWords("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StoryNarration::GetIndividualWords("He ran."), (std::vector<std::string>{"He", "ran."}));
    // A word that looks like markup keeps its look: what shows is the word as written, all in its colour.
    for (const std::string word : {"<b>bold</b>", "a<color=red>b", "<", "x</color>", "plain"}) {
        // Parsing the finished text as the display would shows whether a word's own brackets were
        // taken for markup.
        const auto runs = engine::RichText::Parse(StoryNarration::AsText(word, StoryNarration::kRed), {});
        std::string shown;
        // A word may come back in several runs, so the pieces are joined before comparing, and
        // each has to carry the colour.
        for (const auto& run : runs) {
            shown += run.text;
            EXPECT_FALSE(run.bold) << word;
            EXPECT_NEAR(run.color.r, 0xe0 / 255.0f, 1e-3) << word;
        }
        EXPECT_EQ(shown, word);
    }
}

}  // namespace
