// The spelling game played on the real scene by the finger, on the simulated clock: the row of slots and
// the shuffled tiles, slots filled strictly left to right, the celebration to the stars and the next word,
// the box colours, the idle hint and the sound switch.
#include "letters_speech/wordplay/WordplayScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/wordplay/ColoredObject.h"
#include "letters_speech/wordplay/ShadowObject.h"
#include "letters_speech/wordplay/UpdateBoxView.h"
#include "letters_speech/wordplay/UpdateImagesView.h"
#include "letters_speech/wordplay/WordPlayManager.h"
#include "letters_speech/wordplay/WordplayTable.h"
#include "ui/audio/AudioController.h"

namespace {

using WordPlayGame::ColoredObject;
using WordPlayGame::ShadowObject;
using WordPlayGame::WordPlayManager;

// Plays the spelling scene by dragging tiles onto slots with a simulated finger. Open loads the
// scene, cuts its list down to one word and returns when the tiles are up, so a test knows which
// letters it will meet. Tiles and slots are found by object name, "Tile_" or "Slot_" and the
// capital letter. The outcome is read from the manager's slots and flags, from the tiles' placed
// state and from the finish screen's serial number, which grows with each showing.
class WordplaySceneTest : public testsupport::ActivitySceneTest {
protected:
    void SetUp() override {
        UseParticles();
        RegisterScene(WordplayScene::kName, &WordplayScene::Build);
    }

    // The scene with only `word` in its list, its tiles all grown.
    void Open(const std::string& word) {
        Load(WordplayScene::kName);
        Step(1);
        manager = engine::GameObject::FindObjectOfType<WordPlayManager>();
        ASSERT_NE(manager, nullptr);
        // Taken from the loaded list before that is overwritten, so the test's word still has a
        // picture to show. The list must have at least one entry.
        const engine::SpritePtr picture = manager->allDataProperties.front().sprite;
        // Swapped one step after the load, so the round whose tiles are awaited next already
        // spells this word.
        manager->allDataProperties = {{word, engine::AudioClip::Tone(word, 440, 0.8), picture}};
        ASSERT_TRUE(WaitForTiles());
    }
    bool WaitForTiles() {
        // The next button being active is the sign that the tiles are up. It is checked for null
        // first, and the wait ends after 600 steps, ten simulated seconds.
        return StepUntil([this] { return manager->next && manager->next->ActiveSelf(); }, 600);
    }
    engine::GameObject* Object(const std::string& name) const { return engine::GameObject::Find(name); }
    std::vector<ShadowObject*> Slots() const {
        std::vector<ShadowObject*> slots;
        for (const auto& slot : manager->_shadowObjects) slots.push_back(slot.Get());
        return slots;
    }
    std::vector<ColoredObject*> Tiles() const {
        std::vector<ColoredObject*> tiles;
        // Inactive tiles are included, so one that is hidden is still counted.
        for (auto* tile : engine::GameObject::FindObjectsOfType<ColoredObject>(true)) tiles.push_back(tile);
        return tiles;
    }
    int Placed() const {
        const auto tiles = Tiles();
        return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->IsPlaced(); }));
    }
    void DragOnto(const std::string& tile, const std::string& slot) {
        engine::GameObject* from = Object(tile);
        engine::GameObject* to = Object(slot);
        ASSERT_NE(from, nullptr) << tile;
        ASSERT_NE(to, nullptr) << slot;
        Drag(*from, CentreOf(*to), 8);
        // Gives the game two steps after the release to take the tile or send it back.
        Step(2);
    }
    void Spell() {
        // Letters() holds capitals without spaces, which is how the objects are named, and going
        // from left to right is the one order the game accepts.
        for (const char c : manager->Letters()) DragOnto(std::string("Tile_") + c, std::string("Slot_") + c);
    }
    float BoxTurn() const { return manager->boxView->GetTransform()->LocalEulerAngles().z; }
    static void SoundSwitch(bool on) {
        LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, on);
    }

    WordPlayManager* manager = nullptr;
};

TEST_F(WordplaySceneTest, SlotsFollowTheRowWithAGapForTheSpaceAndTilesTakeTheirPlacesShuffled) {
    Open("Ice Cream");
    EXPECT_EQ(manager->Letters(), "ICECREAM");
    // The word goes in with its space, so nine characters give eight places, one for each letter,
    // with the wider gap in the row.
    const std::vector<float> xs = WordPlayManager::GetEqudistantPos("ICE CREAM", manager->slotWidth, 0.2f);
    const std::vector<ShadowObject*> slots = Slots();
    // The loops below index the slots, the letters and the places together, so the count has to be
    // right first.
    ASSERT_EQ(slots.size(), 8u);
    std::vector<float> tileXs;
    EXPECT_TRUE(manager->targetObjs.empty()) << "the list is let go once all tiles are up";
    for (ColoredObject* tile : Tiles()) {
        tileXs.push_back(tile->GetTransform()->Position().x);
        EXPECT_NEAR(tile->GetTransform()->Position().y, manager->slotTemplateY - manager->tileBelow, 1e-4f);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Vector3 at = slots[i]->GetTransform()->Position();
        EXPECT_NEAR(at.x, xs[i], 1e-4f) << "slot " << i;
        EXPECT_NEAR(at.y, manager->slotTemplateY + WordplayTable::kSlotAbove, 1e-4f);
        EXPECT_EQ(slots[i]->GetText(), std::string(1, manager->Letters()[i]));
        EXPECT_EQ(slots[i]->IsAnimating(), i == 0) << "only the first slot waits";
    }
    // The tiles stand on the slots' places, in another order.
    std::vector<float> sortedTiles = tileXs, sortedSlots = xs;
    // Sorting both rows takes the shuffle out of the comparison: what is left is that every slot's
    // x has a tile standing on it.
    std::sort(sortedTiles.begin(), sortedTiles.end());
    std::sort(sortedSlots.begin(), sortedSlots.end());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(sortedTiles[i], sortedSlots[i], 1e-4f);
}

// One drag of a tile onto a slot, and whether the slot is expected to keep it.
struct Move {
    char tile;
    char slot;
    bool taken;
};

struct SpellingCase {
    const char* name;
    const char* word;
    std::vector<Move> moves;
};

void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

class SpellingTest : public WordplaySceneTest, public ::testing::WithParamInterface<SpellingCase> {};

// The moves are played in order in one round, and each depends on those before it. In "Cab" the B
// is refused by its own slot as long as the A is missing, and taken once the A is in.
TEST_P(SpellingTest, OnlyTheNextSlotTakesATileAndOnlyOfItsOwnLetter) {
    const SpellingCase& c = GetParam();
    Open(c.word);
    int placed = 0;
    for (const Move& move : c.moves) {
        const std::string tileName = std::string("Tile_") + move.tile;
        engine::GameObject* tile = Object(tileName);
        ASSERT_NE(tile, nullptr) << tileName;
        // Read before the drag, as this is the place a refused tile has to return to.
        const engine::Vector3 home = tile->GetTransform()->Position();
        // Also read before the drag, because a tile that is taken makes the slot after it the
        // waiting one.
        ShadowObject* waiting = manager->GetCurrentCorrectObject();
        DragOnto(tileName, std::string("Slot_") + move.slot);
        placed += move.taken;
        EXPECT_EQ(Placed(), placed) << move.tile << " onto " << move.slot;
        if (move.taken) {
            // A tile that is taken becomes a child of the slot, so its parent shows which slot
            // took it.
            EXPECT_EQ(tile->GetTransform()->Parent(), waiting->GetTransform()) << "in its slot";
            EXPECT_TRUE(waiting->IsSolved());
            continue;
        }
        EXPECT_EQ(manager->GetCurrentCorrectObject(), waiting) << "the same slot still waits";
        EXPECT_NEAR(tile->GetTransform()->Position().x, home.x, 1e-3f) << "back where it was picked up";
        EXPECT_NEAR(tile->GetTransform()->Position().y, home.y, 1e-3f);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, SpellingTest, ::testing::Values(
    SpellingCase{"LeftToRight", "Cab", {
        {'A', 'A', false},  // the right letter, but its slot is not the next
        {'B', 'C', false},  // the next slot, but not its letter
        {'C', 'C', true},
        {'B', 'B', false},
        {'A', 'A', true},
        {'B', 'B', true}}},
    // Either of two tiles of one letter fills the first slot of that letter.
    SpellingCase{"RepeatedLetter", "Nan", {
        {'N', 'N', true},
        {'N', 'A', false},
        {'A', 'A', true},
        {'N', 'N', true}}}));
// clang-format on

TEST_F(WordplaySceneTest, TheSpelledWordEndsInThreeStarsAndTheNextWordFollows) {
    Open("Cab");
    // The totals are static and may already hold counts from other tests, so only their growth is
    // compared.
    const int attempts = PerformanceManager::total_attempts;
    const int successes = PerformanceManager::total_success;
    // Read before spelling, so that a higher number later can only mean a new showing.
    const std::uint64_t shows = FinishUI::Instance()->ShowSerial();
    Spell();
    EXPECT_TRUE(manager->Celebrating());
    EXPECT_FALSE(manager->next->ActiveSelf()) << "no skipping a spelled word";
    EXPECT_EQ(PerformanceManager::total_success, successes + 1);
    ASSERT_TRUE(StepUntil([&] { return FinishUI::Instance()->ShowSerial() > shows; }, 900));
    EXPECT_TRUE(manager->targetImageView->GetGameObject()->ActiveSelf()) << "the box has opened on the picture";
    EXPECT_FALSE(manager->boxView->GetGameObject()->ActiveSelf());
    // The list has a single word, so the next round spells the same one. Seeing the round end
    // first is what keeps the finished round from passing for the new one.
    ASSERT_TRUE(StepUntil([this] { return !manager->RoundStarted(); }, 900)) << "the stars clear the word away";
    ASSERT_TRUE(WaitForTiles());
    EXPECT_EQ(manager->Letters(), "CAB");
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(PerformanceManager::total_attempts, attempts + 1);
}

TEST_F(WordplaySceneTest, TheBoxTakesTheNextColourEveryRound) {
    Open("Cat");
    // The first colour is noted before any skip. Four rounds more make five entries, and the fifth
    // being the first again shows that there are four colours in a fixed cycle.
    std::vector<std::string> skins{manager->boxView->boxSkin};
    for (int round = 0; round < 4; ++round) {
        manager->Next();
        ASSERT_TRUE(WaitForTiles()) << "round " << round;
        skins.push_back(manager->boxView->boxSkin);
    }
    EXPECT_EQ(skins, (std::vector<std::string>{"GreenSkin/GreenSkin", "GreenSkin/PurpleSkin", "GreenSkin/RedSkin",
                                               "GreenSkin/YellowSkin", "GreenSkin/GreenSkin"}));
    EXPECT_EQ(Slots().size(), 3u) << "the skipped words' slots are gone";
}

TEST_F(WordplaySceneTest, TheBoxShakesAfterThreeIdleSecondsAndNotWhileAFingerIsDown) {
    Open("Cat");
    // Pointer activity restarts the count; then hands off.
    Tap(engine::Vector2{640, 700});
    // The tap above sets the idle count to zero, so the frames counted from here measure the wait
    // itself.
    bool shook = false;
    for (int frame = 0; frame < 60 * 4 && !shook; ++frame) {
        Step(1);
        // Any turn beyond a hundredth of a degree counts as shaking, in either direction.
        shook = std::abs(BoxTurn()) > 0.01f;
        if (shook) {
            // Three seconds are 180 steps, and the two taken off allow for the steps around the
            // tap. The frame is counted from 0, so the earliest accepted shake, at 178, comes
            // after 179 steps.
            EXPECT_GE(frame, 60 * 3 - 2) << "not before three seconds";
        }
    }
    EXPECT_TRUE(shook);

    // Held for six seconds, twice the idle time, so a count that went on under the finger would
    // have shown itself by then.
    Press(engine::Vector2{640, 700});
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step(1);
        ASSERT_LT(std::abs(BoxTurn()), 0.01f) << "frame " << frame << " with the finger held";
    }
    EXPECT_FALSE(manager->isAnimating);
    Release(engine::Vector2{640, 700});
}

// Nine tiles take longer to pop in than the first hint waits; their end must not leave the hint stuck.
TEST_F(WordplaySceneTest, AHintCutShortByTheTilesStillLetTheNextOneCome) {
    Open("Butterfly");
    // The flag has to be down once the tiles are up, or the wait below would run out without a
    // shake.
    EXPECT_FALSE(manager->isAnimating);
    bool shook = false;
    // Four seconds cover the three idle ones and leave one to spare.
    for (int frame = 0; frame < 60 * 4 && !shook; ++frame) {
        Step(1);
        shook = std::abs(BoxTurn()) > 0.01f;
    }
    EXPECT_TRUE(shook);
}

class SoundSwitchTest : public WordplaySceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SoundSwitchTest, TheGameSpeaksThroughItsOwnSourceOnlyWithTheSoundOn) {
    const bool on = GetParam();
    // Switched before the scene opens, so whatever the game says from its first moment on already
    // falls under the setting.
    SoundSwitch(on);
    Open("Cab");
    const std::uint64_t shows = FinishUI::Instance()->ShowSerial();
    // Looked at once before spelling and then after every step. A clip may be over long before the
    // stars, so one sighting is kept for good.
    bool played = manager->_audioSource->IsPlaying();
    Spell();
    for (int frame = 0; frame < 900 && FinishUI::Instance()->ShowSerial() == shows; ++frame) {
        Step(1);
        played = played || manager->_audioSource->IsPlaying();
    }
    // The loop also ends when its 900 steps are used up, so this tells a real showing from a wait
    // that ran out.
    EXPECT_GT(FinishUI::Instance()->ShowSerial(), shows) << "the stars come either way";
    EXPECT_EQ(played, on);
}

// Names the two runs On and Off in the test output, where the plain values would be numbered.
INSTANTIATE_TEST_SUITE_P(Switch, SoundSwitchTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
