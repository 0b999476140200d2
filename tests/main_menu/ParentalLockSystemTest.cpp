/*
 * Plays through the parental gate the way a user would: it shows three digits as words, and the
 * matching keys must be tapped in order before the guarded action runs. The fixture opens the gate
 * with two counting callbacks, reads the current code from the gate itself, and sends taps and the
 * escape key through the input system. A right entry leads to a timed success sequence, a wrong
 * one to a shake and a new code. Time passes only as the tests step frames, so waits are written
 * as frame counts. The log lines starting with [gate] give a second record of what happened.
 */
#include "main_menu/ParentalLockSystem.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/ParentalLockLayout.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/AudioController.h"

namespace {

using engine::GameObject;

// The counts go by 60 frames a second: 0.5 s is 30 frames and 1.3 s is 78.
constexpr long long kResetFrames = 30;    // the 0.5 s before a new code
constexpr long long kRevealFrames = 30;   // "Success" letter by letter
constexpr long long kSuccessFrames = 78;  // 1.3 s from the last right key to the action

class ParentalLockSystemTest : public testsupport::FoundationTest {
public:
    // The order matters: the template is registered and a scene loaded before Instance is first
    // asked for the gate. The last step gives the new gate a frame to start.
    ParentalLockSystemTest() {
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::AudioSystem>().SetDeviceOutput(false);
        world.Service<engine::EventSystem>();
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
        engine::SceneRegistry::Register("Menu", [] {});
        world.Service<engine::SceneManager>().LoadScene("Menu");
        Step();
        gate = ParentalLockSystem::Instance();
        Step();
    }
    // Undoes the process-wide report switch and template registration, which would otherwise reach
    // later tests.
    ~ParentalLockSystemTest() override {
        engine::Log::SetRunReportEnabled(false);
        engine::TemplateRegistry::Unregister(ParentalLockSystem::kTemplatePath);
    }

    // Does not reset the two counters, so a test that opens the gate repeatedly has to clear them
    // or expect the sum.
    void Open() {
        gate->InitializeLock([this] { ++passed; }, [this] { ++cancelled; });
        Step();
    }
    // A finger's tap on the centre of the object, through the event system.
    using WorldTest::Tap;
    void Tap(GameObject* object) {
        // A fatal check in a helper leaves just the helper, so after a null object the calling
        // test is marked failed but runs on.
        ASSERT_NE(object, nullptr);
        Tap(*object);
    }
    // Digits count from 1 and the list from 0, so digit 9 is entry 8. A digit of 0 wraps to a huge
    // index and makes at() throw.
    GameObject* Key(int digit) { return gate->KeyPadButtons.at(static_cast<std::size_t>(digit - 1))->GetGameObject(); }
    void TapKey(int digit) { Tap(Key(digit)); }
    void EnterCode() {
        // A copy, so the digits being typed stay the same even if the gate draws a new code during
        // the taps.
        const auto code = gate->currentPassword;
        for (int digit : code) TapKey(digit);
    }
    void PressEscape() {
        input.InjectKeyDown("escape");
        Step();
        input.InjectKeyUp("escape");
        Step();
    }
    const engine::SpritePtr& Face(int digit) { return Key(digit)->GetComponent<engine::Image>()->GetSprite(); }
    // True when every key is interactable; false means that at least one is not.
    bool KeysTakeTaps() {
        return std::all_of(gate->KeyPadButtons.begin(), gate->KeyPadButtons.end(),
                           [](const auto& key) { return key->IsInteractable(); });
    }
    // Gives the lowest digit missing from the code: for 1, 2, 4 it is 3. Three digits can't cover
    // nine, so the final 0 is not reached with a drawn code.
    int DigitOutsideTheCode() {
        for (int digit = 1; digit <= 9; ++digit) {
            if (std::find(gate->currentPassword.begin(), gate->currentPassword.end(), digit) ==
                gate->currentPassword.end())
                return digit;
        }
        return 0;
    }
    std::vector<std::string> GateLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            if (line.rfind("[gate]", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    // Needs both the flag and full opacity, so a gate still fading in would not count as shown.
    bool Shown() { return gate->IsPanelActive && gate->GetCanvasGroup()->Alpha() == 1.0f; }
    static void SetSound(bool on) {
        LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, on);
    }

    engine::Input& input = world.Service<engine::Input>();
    // Constructed before the fixture's constructor body runs, so it is already in place when the
    // gate is created.
    testsupport::LogCapture log;
    ParentalLockSystem* gate = nullptr;
    int passed = 0;
    int cancelled = 0;
};

TEST_F(ParentalLockSystemTest, DigitsBecomeWords) {
    // The last three rows lie outside 1 to 9 and must give an empty string.
    const std::pair<int, const char*> cases[] = {{1, "One"},  {2, "Two"}, {3, "Three"}, {4, "Four"},
                                                 {5, "Five"}, {6, "Six"}, {7, "Seven"}, {8, "Eight"},
                                                 {9, "Nine"}, {0, ""},    {10, ""},     {-3, ""}};
    for (const auto& [digit, word] : cases) EXPECT_EQ(ParentalLockSystem::ConvertIntToWords(digit), word) << digit;
}

TEST_F(ParentalLockSystemTest, EveryCodeIsThreeDifferentDigitsShownAsWordsOnePerLine) {
    Open();
    std::set<std::string> codes;
    for (int draw = 0; draw < 200; ++draw) {
        gate->ResetPassWord();
        const auto& code = gate->currentPassword;
        // A set drops repeats, so a size of 3 proves that the digits differ.
        EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), 3u) << gate->FullPass_Int;
        std::string digits, words, shown;
        for (std::size_t i = 0; i < code.size(); ++i) {
            EXPECT_GE(code[i], 1);
            EXPECT_LE(code[i], 9);
            digits += std::to_string(code[i]);
            // The stored words and the displayed ones differ in their line breaks. Code 4, 1, 7
            // gives the digits 417, the stored text Four, One, Seven joined by a carriage return
            // and line feed, and the shown text joined by a line feed alone.
            words += (i ? "\r\n" : "") + ParentalLockSystem::ConvertIntToWords(code[i]);
            shown += (i ? "\n" : "") + ParentalLockSystem::ConvertIntToWords(code[i]);
        }
        EXPECT_EQ(gate->FullPass_Int, digits);
        EXPECT_EQ(gate->FullPass_String, words);
        EXPECT_EQ(gate->InputField->GetText(), shown);
        EXPECT_EQ(gate->InputField->GetColor(), ParentalLockSystem::kCodeColor);
        // Sorts a copy, leaving the gate's own key order as it was shuffled.
        auto keys = gate->PassCodeArray;
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "the shuffle keeps every key once";
        codes.insert(gate->FullPass_Int);
    }
    // There are 9 x 8 x 7 = 504 possible codes, and 200 even draws give about 165 different ones,
    // so the bound of 100 leaves a wide margin.
    EXPECT_GT(codes.size(), 100u) << "codes are drawn at random";
}

TEST_F(ParentalLockSystemTest, OpeningShowsTheGateAtOnceWithItsKeysReady) {
    EXPECT_FALSE(gate->IsPanelActive);
    EXPECT_EQ(gate->GetCanvasGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(gate->HoldsBackKey());
    // Both actions may be null. No frame is stepped before the checks, so the gate has to be fully
    // visible when the call returns.
    gate->InitializeLock(nullptr, nullptr);
    EXPECT_TRUE(Shown()) << "no fade";
    EXPECT_TRUE(gate->ParentalEnabled);
    EXPECT_TRUE(gate->HoldsBackKey());
    EXPECT_TRUE(KeysTakeTaps());
    for (int digit = 1; digit <= 9; ++digit) EXPECT_EQ(Face(digit), gate->NormalButton) << digit;
    EXPECT_EQ(gate->GetCanvas()->SortingOrder(), 1000);
    EXPECT_EQ(gate->GetTransform()->Parent()->Name(), ParentalLockSystem::kContainerName);
}

TEST_F(ParentalLockSystemTest, TheRightKeysPassAndTheSuccessActionRunsOnce1point3SecondsAfterTheLast) {
    Open();
    const auto code = gate->currentPassword;
    TapKey(code[0]);
    TapKey(code[1]);
    EXPECT_EQ(Face(code[0]), gate->CorrectBtnSprite);
    EXPECT_EQ(Face(code[1]), gate->CorrectBtnSprite);
    EXPECT_EQ(gate->InputKeyCounter, 2);
    TapKey(code[2]);
    EXPECT_TRUE(gate->PassCorrect);
    EXPECT_FALSE(KeysTakeTaps());
    EXPECT_EQ(gate->InputField->GetColor(), ParentalLockSystem::kSuccessColor);
    Step(kRevealFrames);
    EXPECT_EQ(gate->InputField->GetText(), ParentalLockSystem::kSuccessText);
    EXPECT_TRUE(Shown()) << "the gate stays up while it says so";
    // 30 + 44 makes 74 frames, four short of the 78; the six below bring it to 80. The gaps keep
    // both checks away from the exact frame on which the action runs.
    Step(kSuccessFrames - kRevealFrames - 4);
    EXPECT_EQ(passed, 0) << "not before 1.3 s";
    EXPECT_TRUE(gate->ParentalEnabled);
    Step(6);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(gate->IsPanelActive);
    EXPECT_EQ(gate->GetCanvasGroup()->Alpha(), 0.0f) << "hidden at once";
    EXPECT_FALSE(gate->ParentalEnabled);
    // Two more seconds would reveal a second run of the action.
    Step(120);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(GateLines(), (std::vector<std::string>{"[gate] shown", "[gate] passed"}));
}

TEST_F(ParentalLockSystemTest, AWrongKeyShakesTheGateAndDrawsANewCodeHalfASecondLater) {
    struct Case {
        const char* name;
        // A function and not a fixed list, because the keys depend on the code drawn when the gate
        // opens.
        std::function<std::vector<int>(const std::array<int, 3>&, int outside)> keys;
    };
    const Case cases[] = {
        {"a digit outside the code", [](const auto&, int outside) { return std::vector<int>{outside}; }},
        {"the right digits out of order",
         [](const auto& c, int) {
             // Both digits belong to the code, but the third comes in second place. With 4, 1, 7
             // the keys are 4 and 7, and the 7 is refused.
             return std::vector<int>{c[0], c[2]};
         }},
        {"a green key again",
         [](const auto& c, int) {
             // The first tap is right and turns the key green; the second is measured against the
             // next digit, so the same key then has to show the wrong face.
             return std::vector<int>{c[0], c[0]};
         }},
        {"the last digit wrong",
         [](const auto& c, int outside) {
             return std::vector<int>{c[0], c[1], outside};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const auto keys = c.keys(gate->currentPassword, DigitOutsideTheCode());
        // A marker that no draw can produce. Comparing codes would not do, as a new draw may
        // happen to repeat the old one.
        gate->FullPass_String = "stale";
        for (int digit : keys) TapKey(digit);
        // In each case the last key is the one refused; those before it are accepted.
        const int wrong = keys.back();
        EXPECT_EQ(Face(wrong), gate->WrongBtnSprite);
        EXPECT_FALSE(KeysTakeTaps());
        EXPECT_EQ(gate->currentPasswordIndex, 0);
        EXPECT_EQ(gate->FullPass_String, "stale") << "the new code waits";
        const float restX = 0.0f;
        float furthest = 0.0f;
        auto* panel = gate->shakeTarget.Get();
        // Steps frame by frame to catch the widest swing, since the panel is back at rest by the
        // end of the wait.
        for (long long frame = 0; frame < kResetFrames; ++frame) {
            Step();
            furthest = std::max(furthest, std::abs(panel->AnchoredPosition().x - restX));
        }
        EXPECT_GT(furthest, 5.0f) << "the panel shakes";
        EXPECT_NE(gate->FullPass_String, "stale") << "a new code after 0.5 s";
        // Compared exactly: a small offset left behind would add up over repeated wrong entries.
        EXPECT_EQ(panel->AnchoredPosition().x, restX) << "and is back in place";
        EXPECT_TRUE(KeysTakeTaps());
        EXPECT_EQ(gate->InputKeyCounter, 0);
        for (int digit = 1; digit <= 9; ++digit) EXPECT_EQ(Face(digit), gate->NormalButton) << digit;
        EXPECT_TRUE(Shown()) << "a wrong key never ends the gate";
        EnterCode();
        Step(kSuccessFrames + 2);
        EXPECT_EQ(passed, 1) << "the new code passes from its first digit";
        // The same gate and counters serve the next case.
        passed = 0;
    }
    EXPECT_EQ(cancelled, 0);
}

TEST_F(ParentalLockSystemTest, TapsWhileAWrongEntryWaitsCountForNothing) {
    Open();
    const auto code = gate->currentPassword;
    TapKey(DigitOutsideTheCode());
    TapKey(code[0]);
    // Calls the handler directly, past the button's interactable state, so the handler itself has
    // to ignore the entry.
    gate->OnKeyPadClick(code[0]);  // not even from code
    EXPECT_EQ(gate->InputKeyCounter, 0);
    EXPECT_NE(Face(code[0]), gate->CorrectBtnSprite);
}

TEST_F(ParentalLockSystemTest, EveryKeyPressSoundsWhenTheSoundSwitchIsOn) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        SetSound(sound);
        Open();
        // Silenced first, so that a sound heard after the tap comes from that tap.
        gate->aud->StopAudio();
        TapKey(gate->currentPassword[0]);
        EXPECT_EQ(gate->aud->IsPlaying(), sound);
        gate->aud->StopAudio();
        TapKey(DigitOutsideTheCode());
        EXPECT_EQ(gate->aud->IsPlaying(), sound) << "a wrong key sounds too";
        // Lets the wrong entry run its course, so the next pass opens a gate that takes taps
        // again.
        Step(kResetFrames);
    }
    // The switch lives in the saved settings, so it is put back on.
    SetSound(true);
}

TEST_F(ParentalLockSystemTest, TheCloseButtonHidesTheGateAndRunsTheCancelAction) {
    Open();
    // One right key goes in first; without it, the counter check after reopening would prove
    // nothing about a restart.
    TapKey(gate->currentPassword[0]);
    Tap(GameObject::Find("CloseButton"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(gate->IsPanelActive);
    EXPECT_FALSE(gate->ParentalEnabled);
    EXPECT_FALSE(gate->aud->GetGameObject()->ActiveSelf()) << "its sounds are off while it is down";
    // Opened again, the entry starts at its first digit.
    Open();
    EXPECT_EQ(gate->InputKeyCounter, 0);
    EnterCode();
    Step(kSuccessFrames + 2);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(GateLines(),
              (std::vector<std::string>{"[gate] shown", "[gate] cancelled", "[gate] shown", "[gate] passed"}));
}

TEST_F(ParentalLockSystemTest, TheBackKeyHidesAFullyShownGateAndRunsNeitherAction) {
    Open();
    input.InjectKeyDown("escape");
    Step();
    EXPECT_FALSE(gate->IsPanelActive);
    // The claim on the back key lasts through the closing frame and ends on the next step. Without
    // it, other code asking in that frame could act on the same press.
    EXPECT_TRUE(gate->HoldsBackKey()) << "in the frame it closed the gate";
    input.InjectKeyUp("escape");
    Step();
    EXPECT_FALSE(gate->HoldsBackKey());
    PressEscape();  // down already: nothing more
    Step(60);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(cancelled, 0);
    // The log says cancelled although the cancel action did not run, so the line alone does not
    // tell the back key from the close button. The second press adds no line.
    EXPECT_EQ(GateLines(), (std::vector<std::string>{"[gate] shown", "[gate] cancelled"}));
}

TEST_F(ParentalLockSystemTest, LeavingOrReopeningDuringTheSuccessSequenceEndsIt) {
    struct Case {
        const char* name;
        std::function<void()> during;
        bool reopened;
    };
    int laterPassed = 0;
    const Case cases[] = {
        {"opened again by another caller", [&] { gate->InitializeLock([&] { ++laterPassed; }, nullptr); }, true},
        {"closed by its button", [&] { Tap(GameObject::Find("CloseButton")); }, false},
        {"closed by the back key", [&] { PressEscape(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        passed = laterPassed = 0;
        Open();
        EnterCode();
        // 39 frames in, the word has been revealed and the action is still 39 frames away.
        Step(kSuccessFrames / 2);
        c.during();
        // 156 frames reach well beyond the moment when the interrupted action would have run.
        Step(kSuccessFrames * 2);
        EXPECT_EQ(passed, 0);
        EXPECT_EQ(laterPassed, 0) << "no action runs without its own entry";
        EXPECT_EQ(Shown(), c.reopened);
        // The closed cases end here; the reopened gate must now accept a fresh entry.
        if (!c.reopened) continue;
        EXPECT_TRUE(KeysTakeTaps());
        EXPECT_EQ(gate->InputField->GetColor(), ParentalLockSystem::kCodeColor);
        // This entry belongs to the second caller, so laterPassed rises while the first caller's
        // count stays at 0.
        EnterCode();
        Step(kSuccessFrames + 2);
        EXPECT_EQ(laterPassed, 1);
        EXPECT_EQ(passed, 0);
    }
}

TEST_F(ParentalLockSystemTest, TheGateFitsWideAndTallScreensWithKeysForSmallFingers) {
    auto& screen = world.Service<engine::Screen>();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        screen.SetResolution(width, height);
        Open();
        Step();
        const auto& locator = world.Service<engine::ObjectScreenLocator>();
        const engine::Rect screenRect(0, 0, static_cast<float>(width), static_cast<float>(height));
        auto on = [&](GameObject* object) {
            // An object without a screen rectangle becomes an empty one, which for a key or the
            // close button fails the size check of 96.
            const auto rect = locator.ScreenRect(*object);
            return rect.value_or(engine::Rect{});
        };
        // Shared edges count as inside.
        auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
            return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() &&
                   inner.YMax() <= outer.YMax();
        };
        const engine::Rect panel = on(GameObject::Find("ContainerPanel"));
        EXPECT_TRUE(inside(screenRect, panel));
        const engine::Rect words = on(GameObject::Find("CodeBox"));
        EXPECT_TRUE(inside(panel, words));
        for (int digit = 1; digit <= 9; ++digit) {
            const engine::Rect key = on(Key(digit));
            EXPECT_GE(key.width, 96.0f) << digit;
            EXPECT_GE(key.height, 96.0f) << digit;
            EXPECT_TRUE(inside(panel, key)) << digit;
            EXPECT_FALSE(key.Overlaps(words)) << digit;
        }
        const engine::Rect close = on(GameObject::Find("CloseButton"));
        EXPECT_GE(close.width, 96.0f);
        EXPECT_TRUE(inside(panel, close));
        // The layout is expected to be tall for 720x1280 and not for 1280x720.
        EXPECT_EQ(GameObject::Find("ParentalLockSystem")->GetComponent<ParentalLockLayout>()->ArrangedTall(),
                  height > width);
        // Closed here so that the next size starts with an opening of its own.
        gate->ClosePanel();
        Step();
    }
}

TEST_F(ParentalLockSystemTest, ASeededRunShowsTheSameFirstCodeWhateverWasDrawnBeforeTheGate) {
    // The headless scripts answer the gate of a seeded run; the screens before it may draw any number of times.
    const auto firstCode = [this](int drawsBefore) {
        // The old gate already holds a code, so it is removed at once and Instance has to supply a
        // new one after the seeding.
        engine::Object::DestroyImmediate(ParentalLockSystem::Instance()->GetGameObject());
        engine::Random::InitState(7);
        for (int i = 0; i < drawsBefore; ++i) engine::Random::Range(0, 100);
        world.Service<engine::SceneManager>().LoadScene("Menu");
        Step();
        gate = ParentalLockSystem::Instance();
        Step(2);  // the new gate draws its first code as it starts
        // Without a gate this gives an array of zeros, which the check on the first digit catches,
        // since drawn digits start at 1.
        return gate ? gate->currentPassword : decltype(gate->currentPassword){};
    };
    const auto code = firstCode(0);
    EXPECT_NE(code[0], 0);
    // The 37 extra draws move the shared generator on. An equal code shows that the gate's first
    // draw depends on the seed and not on the generator's position.
    EXPECT_EQ(firstCode(37), code);
    // Leaves the generator with an unpredictable seed, so later tests in the process do not run on
    // from the fixed seed 7.
    engine::Random::InitState(std::random_device{}());
}

}  // namespace
