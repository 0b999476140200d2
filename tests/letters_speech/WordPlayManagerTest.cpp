// The spelling game's rules without its scene: where the letters of a word sit in the row, and which
// words the draw may give when the list holds words it cannot play.
#include "letters_speech/wordplay/WordPlayManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"

namespace {

using WordPlayGame::WordPlayManager;

// One word with the slot width and the x expected for each letter from left to right. A space gets
// no entry, so xs can be shorter than the word.
struct SlotCase {
    const char* name;
    std::string word;
    float width;
    std::vector<float> xs;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the bytes of
// the struct.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SlotPositionTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotPositionTest, LettersSitOneWidthAndOnePaddingApart) {
    const SlotCase& c = GetParam();
    // Letters are a width plus a padding of 0.2 apart, and the first stands half the row's length
    // left of centre. For BUTTERFLY that is 1.1 + 0.2 = 1.3 a step, eight steps make 10.4, and the
    // row starts at -5.2. In ICE CREAM the E stands at -2.4, and the next C follows after 1.2 for
    // the letter and 1.0 for the space, at -0.2.
    const std::vector<float> xs = WordPlayManager::GetEqudistantPos(c.word, c.width, 0.2f);
    // A wrong count has to stop the test here, as the loop below indexes both lists together.
    ASSERT_EQ(xs.size(), c.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << "letter " << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, SlotPositionTest, ::testing::Values(
    SlotCase{"OneLetterIsCentred", "A", 1.0f, {0.0f}},
    SlotCase{"ThreeLettersAreCentred", "CAT", 1.0f, {-1.2f, 0.0f, 1.2f}},
    SlotCase{"NineLettersOfTheGameWidth", "BUTTERFLY", 1.1f, {-5.2f, -3.9f, -2.6f, -1.3f, 0.0f, 1.3f, 2.6f, 3.9f, 5.2f}},
    // The space leaves one slot width without padding, and its padding still counts in the start, so
    // the row sits 0.1 to the left of centre.
    SlotCase{"ASpaceLeavesAGapOfOneSlot", "ICE CREAM", 1.0f, {-4.8f, -3.6f, -2.4f, -0.2f, 1.0f, 2.2f, 3.4f, 4.6f}},
    SlotCase{"NothingForNoLetters", "", 1.0f, {}}));
// clang-format on

// A manager never enabled, with a tile, a figure and a spoken letter for every letter but the ones a case
// leaves out.
class WordDrawTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        holder = engine::GameObject::Create("Holder");
        // Switched off before the components are added, so that the manager is not enabled by
        // being attached.
        holder->SetActive(false);
        manager = holder->AddComponent<WordPlayManager>();
        sounds = holder->AddComponent<AudioController>();
        manager->audioController = sounds;
        Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }

    // Tiles, figures and spoken letters for exactly these letters.
    void Letters(const std::string& tiles, const std::string& figures = "", const std::string& spoken = "") {
        // Everything is replaced and nothing added to, so a test can call this again to narrow the
        // full alphabet that SetUp gave. An empty figures or spoken means the same letters as the
        // tiles.
        manager->sprites.clear();
        for (const char c : tiles)
            manager->sprites.push_back(
                engine::Sprite::Create(engine::Texture::Create(4, 4), {0.5f, 0.5f}, 100.0f, std::string(1, c)));
        SpeechMainProperties alphabets{"Alphabets", "Letter", {}};
        for (const char c : figures.empty() ? tiles : figures) alphabets.speechMainDetials.push_back({{c}, ""});
        table = SpeechMainData{{alphabets}};
        // The manager is given the address, so the table is a member of the fixture and lives as
        // long as the test does.
        manager->alphabetsData = &table;
        auto data = std::make_shared<AudioComponentData>();
        for (const char c : spoken.empty() ? tiles : spoken)
            data->AddClip(std::string(1, c), engine::AudioClip::Tone(std::string(1, c), 440, 0.3));
        sounds->audioData = data;
    }
    void Words(const std::vector<std::string>& names) {
        manager->allDataProperties.clear();
        // The clip and the picture stay empty, since the draw is judged here by names and letters
        // alone.
        for (const auto& name : names) manager->allDataProperties.push_back({name, nullptr, nullptr});
    }
    // The names the draw gives in many draws.
    std::set<std::string> Drawn(int draws = 200) {
        std::set<std::string> names;
        for (int i = 0; i < draws; ++i) {
            // The result is an index into the whole list and not into the playable words, or empty
            // when there is none, which is recorded as "(none)". With two playable words, 200
            // draws practically cannot miss one.
            const auto index = manager->DrawWord();
            names.insert(index ? manager->allDataProperties[*index].objectName : "(none)");
        }
        return names;
    }

    engine::GameObject* holder = nullptr;
    WordPlayManager* manager = nullptr;
    AudioController* sounds = nullptr;
    SpeechMainData table;
};

TEST_F(WordDrawTest, WordsOfNineCharactersArePlayedAndLongerOnesNever) {
    // The limit is on characters with the space included: "Butterfly" and "Ice Cream" have nine,
    // "Strawberry" and "Ice Creams" ten.
    Words({"Butterfly", "Strawberry", "Ice Creams", "Ice Cream"});
    EXPECT_EQ(Drawn(), (std::set<std::string>{"Butterfly", "Ice Cream"}));
}

TEST_F(WordDrawTest, TheDrawIsUniformOverThePlayableWords) {
    Words({"Cat", "Dog", "Strawberry", "Fish"});
    std::map<std::string, int> counts;
    // The draw is dereferenced unchecked, which holds because the list has playable words.
    for (int i = 0; i < 3000; ++i) ++counts[manager->allDataProperties[*manager->DrawWord()].objectName];
    EXPECT_EQ(counts.count("Strawberry"), 0u);
    // Three playable words share 3000 draws, so each expects 1000. The standard deviation is about
    // 26, which makes 120 more than four and a half of them, so chance alone hardly ever fails
    // this.
    for (const char* name : {"Cat", "Dog", "Fish"}) EXPECT_NEAR(counts[name], 1000, 120) << name;
}

// A word list with the letters there are for it, the names that may then be drawn and the log text
// expected.
struct LeftOutCase {
    const char* name;
    std::vector<std::string> words;
    std::string tiles, figures, spoken;  // empty: every letter of `tiles`
    std::set<std::string> drawn;
    // What the one log line says, or nothing logged.
    const char* logged;
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

// The base is already a test fixture, so only the parameter interface is added to it.
class LeftOutWordTest : public WordDrawTest, public ::testing::WithParamInterface<LeftOutCase> {};

// The log has to name the first letter that is lacking. "Cow" with figures for A, C, O and T gets
// past C and O and fails at W.
TEST_P(LeftOutWordTest, AWordThatCannotBeSpelledIsLeftOutWithOneLogLine) {
    const LeftOutCase& c = GetParam();
    Letters(c.tiles, c.figures, c.spoken);
    Words(c.words);
    // Listening starts before the first draw, since the line is written only once and could not be
    // caught later.
    testsupport::LogCapture log;
    EXPECT_EQ(Drawn(), c.drawn);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the lines about the game and ignores other
    // output.
    for (const std::string& line : log.Lines()) lines += line.find("Wordplay") != std::string::npos;
    if (!c.logged) {
        EXPECT_EQ(lines, 0);
        return;
    }
    EXPECT_TRUE(log.Contains(c.logged)) << "logged: " << (log.Lines().empty() ? "" : log.Lines().front());
    EXPECT_EQ(lines, 1) << "once, however often the draw runs";
}

constexpr const char* kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Data, LeftOutWordTest, ::testing::Values(
    LeftOutCase{"Hyphen", {"T-Rex", "Cat"}, kAll, "", "", {"Cat"}, "\"T-Rex\" is left out: no tile for \"-\""},
    LeftOutCase{"Apostrophe", {"Don't", "Cat"}, kAll, "", "", {"Cat"}, "\"Don't\" is left out: no tile for \"'\""},
    LeftOutCase{"NoTile", {"Zoo", "Cat"}, "ACOT", "", "", {"Cat"}, "\"Zoo\" is left out: no tile for \"Z\""},
    LeftOutCase{"NoFigure", {"Cow", "Cat"}, kAll, "ACOT", "", {"Cat"}, "\"Cow\" is left out: no figure for \"W\""},
    LeftOutCase{"NoSpokenLetter", {"Cow", "Cat"}, kAll, "", "ACOT", {"Cat"},
                "\"Cow\" is left out: no spoken \"W\""},
    LeftOutCase{"OnlySpaces", {"   ", "Cat"}, kAll, "", "", {"Cat"}, "is left out: it has no letters"},
    LeftOutCase{"LowerCaseIsSpelledInCapitals", {"cat"}, "ACT", "", "", {"cat"}, nullptr}));
// clang-format on

struct NoWordCase {
    const char* name;
    std::vector<std::string> words;
};

void PrintTo(const NoWordCase& c, std::ostream* os) { *os << c.name; }

class NoWordTest : public WordDrawTest, public ::testing::WithParamInterface<NoWordCase> {};

TEST_P(NoWordTest, TheDrawEndsWithNoWordAndSaysSoOnce) {
    Words(GetParam().words);
    testsupport::LogCapture log;
    EXPECT_FALSE(manager->DrawWord().has_value());
    EXPECT_FALSE(manager->DrawWord().has_value());
    EXPECT_TRUE(log.Contains("no word of at most 9 characters can be spelled"));
    int lines = 0;
    // Counted by this phrase because a list of unspellable words also logs a line for each word
    // left out, and those must not be counted here.
    for (const std::string& line : log.Lines()) lines += line.find("can be spelled") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, NoWordTest, ::testing::Values(
    NoWordCase{"Empty", {}},
    NoWordCase{"AllTooLong", {"Strawberry", "Watermelon"}},
    NoWordCase{"AllUnspellable", {"T-Rex", "Don't"}}));
// clang-format on

}  // namespace
