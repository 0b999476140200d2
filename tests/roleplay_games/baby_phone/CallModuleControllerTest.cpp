/*
 * Tests the dial pad and its calling screens without the phone scene, and the check that filters
 * the contact list. MakePad builds a page from generated tones and plain objects, and hands the
 * pad a factory through which the tests keep hold of the screens it opens. Dialling goes directly
 * to the pad's handlers, and the results are read from the display, the button state, the name on
 * the newest screen and the number of screens still active. Timing runs on the simulated clock, so
 * the ring and the repeats can be checked to a tenth of a second.
 */
#include "roleplay_games/baby_phone/CallModuleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"
#include "roleplay_games/baby_phone/CallingScreen.h"
#include "roleplay_games/baby_phone/ContactController.h"

namespace {

// Each sound is a generated tone of 0.5 s; the timing test counts on that length.
std::vector<BabyPhoneSoundDataContainer> Sounds(const std::vector<std::string>& names) {
    std::vector<BabyPhoneSoundDataContainer> sounds;
    for (const auto& name : names)
        sounds.push_back({name, nullptr, nullptr, engine::AudioClip::Tone(name, 440, 0.5), nullptr});
    return sounds;
}

// Numbers run from 1 in list order, so no two contacts share one.
std::vector<ContactDetails> Contacts(const std::vector<std::string>& names) {
    std::vector<ContactDetails> contacts;
    int number = 1;
    for (const auto& name : names) contacts.push_back({name, nullptr, number++});
    return contacts;
}

// A dial pad on its own: digits, the call button and calling screens with a ring of `ringSeconds`.
class CallModuleControllerTest : public testsupport::WorldTest {
public:
    // The page is switched on last, after the display, the keys, the lists and the screen factory
    // are in place. Names go into both the sounds and the contacts, so every contact has a sound.
    CallModuleController* MakePad(const std::vector<std::string>& names, double ringSeconds = 1.0) {
        engine::GameObject* page = engine::RectTransform::CreateObject("CallPage", nullptr, false);
        pad = page->AddComponent<CallModuleController>();
        pad->InputFieldText =
            engine::RectTransform::CreateObject("Digits", page->GetTransform())->AddComponent<engine::Text>();
        engine::GameObject* numbers = engine::RectTransform::CreateObject("Numpad", page->GetTransform());
        for (const char* digit : {"1", "2", "3", "4"})
            engine::RectTransform::CreateObject(digit, numbers->GetTransform())->AddComponent<engine::Button>();
        pad->NumpadParent = numbers->GetTransform();
        pad->CallbtnObject =
            engine::RectTransform::CreateObject("CallBtn", page->GetTransform())->AddComponent<engine::Button>();
        pad->_soundData = Sounds(names);
        pad->contactList = Contacts(names);
        // The pad calls this for a new screen and passes the parent. The ring length is captured
        // by value because the factory runs long after MakePad has returned.
        pad->makeCallingScreen = [this, ringSeconds](engine::Transform* parent) {
            engine::GameObject* root = engine::RectTransform::CreateObject("CallingScreen", parent, false);
            auto* screen = root->AddComponent<CallingScreen>();
            screen->audioSource = engine::AudioSource::FindOrAddQuiet(*root);
            screen->RingAudioClip = engine::AudioClip::Tone("ring", 600, ringSeconds);
            screen->CallingText =
                engine::RectTransform::CreateObject("CallingText", root->GetTransform())->AddComponent<engine::Text>();
            screens.emplace_back(screen);
            return screen;
        };
        page->SetActive(true);
        Step();
        return pad;
    }
    // Calls the handler directly, so digits count even where a key would be locked.
    void Dial(const std::string& digits) {
        for (char c : digits) pad->OnClickNumber(std::string(1, c));
    }
    // The name on the newest calling screen, after a call with three digits.
    std::string Call() {
        // Three digits are the least the pad accepts. With no screen open, or one without a text,
        // the result is an empty string.
        Dial("123");
        pad->OnCallBtnClick();
        Step();
        const auto* screen = pad->CallingObjectTemp ? pad->CallingObjectTemp->GetComponent<CallingScreen>() : nullptr;
        return screen && screen->CallingText ? screen->CallingText->GetText() : std::string();
    }
    // A screen that was hung up drops out whether it was destroyed, which empties its reference,
    // or just hidden.
    int LiveScreens() const {
        return static_cast<int>(
            std::ranges::count_if(screens, [](const auto& s) { return s && s->GetGameObject()->ActiveInHierarchy(); }));
    }

    CallModuleController* pad = nullptr;
    // References rather than plain pointers, since screens are destroyed while the test still
    // holds them.
    std::vector<engine::Ref<CallingScreen>> screens;
};

TEST_F(CallModuleControllerTest, ThreeDigitsLightTheCallButtonAndAFourthIsCountedButNotShown) {
    MakePad({"Cow", "Dog", "Cat", "Hen"});
    const struct {
        const char* digit;
        const char* shown;
        // The call button unlocks at the third digit and must stay usable after the surplus
        // fourth.
        bool callUsable;
    } steps[] = {{"1", "1", false}, {"2", "12", false}, {"3", "123", true}, {"4", "123", true}};
    int taps = 0;
    for (const auto& step : steps) {
        pad->OnClickNumber(step.digit);
        ++taps;
        EXPECT_EQ(pad->Dialled(), step.shown) << step.digit;
        EXPECT_EQ(pad->InputFieldText->GetText(), step.shown) << step.digit;
        EXPECT_EQ(pad->CallbtnObject->Interactable(), step.callUsable) << step.digit;
        EXPECT_EQ(pad->buttonClickCount, taps) << "every tap counts, also one that adds nothing";
    }
}

TEST_F(CallModuleControllerTest, TheCallButtonWithTwoDigitsDoesNothingAndACallEmptiesTheDisplay) {
    MakePad({"Cow", "Dog", "Cat", "Hen"});
    Dial("12");
    pad->OnCallBtnClick();
    EXPECT_FALSE(pad->CallingObjectTemp);
    EXPECT_EQ(pad->Dialled(), "12");
    // Two digits make two; the refused call adds nothing.
    EXPECT_EQ(pad->buttonClickCount, 2);

    pad->OnClickNumber("3");
    pad->OnCallBtnClick();
    EXPECT_TRUE(pad->CallingObjectTemp);
    EXPECT_EQ(pad->Dialled(), "");
    EXPECT_FALSE(pad->CallbtnObject->Interactable()) << "three digits again before the next call";
    // Three digits and the accepted call make four.
    EXPECT_EQ(pad->buttonClickCount, 4);
}

TEST_F(CallModuleControllerTest, ACallNeverReachesOneOfTheLastThreeAnimals) {
    // A fixed seed makes the draws repeat from run to run.
    engine::Random::InitState(5);
    // With five names and a memory of three, two animals are left to draw from once the memory is
    // full.
    const std::vector<std::string> names{"P", "Q", "R", "S", "T"};
    MakePad(names);
    std::vector<std::string> called;
    for (int i = 0; i < 200; ++i) {
        const std::string words = Call();
        // The screen shows a whole phrase, so the animal is found by building the phrase for each
        // name and comparing.
        const auto found =
            std::ranges::find_if(names, [&](const std::string& n) { return words == CallingScreen::CallingWords(n); });
        ASSERT_NE(found, names.end()) << words;
        // The first calls have less history: call 0 compares with nothing, call 2 with two earlier
        // ones.
        for (std::size_t back = 1; back <= 3 && back <= called.size(); ++back)
            EXPECT_NE(*found, called[called.size() - back]) << "call " << i;
        called.push_back(*found);
        EXPECT_LE(pad->UsedList.size(), 3u);
        // Used and available names together must make up the full list: after three calls, 3 and
        // 2. A name lost or doubled between the lists breaks the sum.
        EXPECT_EQ(pad->UsedList.size() + pad->AvailableList.size(), names.size());
    }
    // Going round four names would also satisfy the rule of three, so the fifth must turn up too.
    for (const auto& name : names) EXPECT_NE(std::ranges::count(called, name), 0) << name << " was never called";
}

// Too few contacts for the memory of three: the draw keeps at least one animal to call.
TEST_F(CallModuleControllerTest, ThinContactListsStillCallSomeoneAndNoneCallsNobody) {
    const struct {
        std::vector<std::string> names;
        bool alternates;
    } cases[] = {{{}, false}, {{"Cow"}, false}, {{"Cow", "Dog"}, true}, {{"Cow", "Dog", "Cat"}, false}};
    // One contact is called again and again. With two, the last one called is held back, so the
    // calls must alternate; with three the test just asks that somebody is called.
    for (const auto& c : cases) {
        screens.clear();
        MakePad(c.names);
        std::string last;
        for (int i = 0; i < 12; ++i) {
            const std::string words = Call();
            if (c.names.empty()) {
                EXPECT_EQ(words, "");
                continue;
            }
            EXPECT_FALSE(words.empty()) << c.names.size() << " contacts, call " << i;
            if (c.alternates) {
                // The first call passes because last is still empty and words is not.
                EXPECT_NE(words, last);
            }
            last = words;
        }
        // Switching the page off hangs up its last screen before the next pad is built.
        pad->GetGameObject()->SetActive(false);
        engine::Object::Destroy(pad->GetGameObject());
        Step();
    }
}

// A second call hangs the first screen up, and leaving the section hangs up the last: no screen is left
// ringing on its own.
TEST_F(CallModuleControllerTest, ASecondCallAndLeavingTheSectionLeaveNoScreenRinging) {
    MakePad({"Cow", "Dog", "Cat", "Hen"});
    Call();
    // Three seconds take the first screen past its ring, so the second call has to end one that is
    // already playing the animal.
    Seconds(3);
    Call();
    EXPECT_EQ(LiveScreens(), 1);
    pad->GetGameObject()->SetActive(false);
    Step();
    // The page is hidden, not destroyed, and that alone must end the call.
    EXPECT_EQ(LiveScreens(), 0);
    EXPECT_FALSE(pad->CallingObjectTemp);
}

TEST_F(CallModuleControllerTest, TheScreenRingsThenRepeatsTheAnimalSoundASecondApart) {
    MakePad({"Cow", "Dog", "Cat", "Hen"}, 1.0);
    Call();
    auto* screen = pad->CallingObjectTemp->GetComponent<CallingScreen>();
    // The ring lasts 1 s and is followed by 0.5 s of quiet; each animal sound (0.5 s) by 1 s.
    const struct {
        double at;
        int plays;
    } marks[] = {{1.4, 0}, {1.6, 1}, {2.9, 1}, {3.2, 2}, {4.7, 3}};
    // The first sound is due at 1 + 0.5 = 1.5 s and the next ones 0.5 + 1 = 1.5 s apart, at 3.0
    // and 4.5 s. The marks lie on both sides of these moments.
    double now = 0;
    for (const auto& mark : marks) {
        // Marks are counted from the call, so just the difference is waited: from 1.4 to 1.6 it is
        // 0.2 s.
        Seconds(mark.at - now);
        now = mark.at;
        EXPECT_EQ(screen->AnimalPlays(), mark.plays) << "at " << mark.at << " s";
    }
    screen->CloseCallingScreen();
    Step();
    EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(CallModuleControllerTest, AScreenWithoutAnAnimalSoundWaitsQuietly) {
    MakePad({"Cow", "Dog", "Cat", "Hen"});
    engine::GameObject* root = engine::RectTransform::CreateObject("Lonely", nullptr, false);
    auto* screen = root->AddComponent<CallingScreen>();
    screen->audioSource = engine::AudioSource::FindOrAddQuiet(*root);
    // The screen gets nothing but a name, and no ring clip was set either. It must stay open and
    // count no plays.
    screen->SetView("Ghost", nullptr, nullptr);
    Seconds(5);
    EXPECT_EQ(screen->AnimalPlays(), 0);
    EXPECT_TRUE(root->ActiveInHierarchy());
}

TEST(BabyPhoneDataTest, ContactsWithoutASoundOrWithARepeatedNumberAreLeftOut) {
    // Cow and Dog share number 1, and the earlier entry keeps it. Ghost has a number of its own
    // but no sound.
    const std::vector<ContactDetails> contacts{
        {"Cow", nullptr, 1}, {"Ghost", nullptr, 2}, {"Dog", nullptr, 1}, {"Cat", nullptr, 3}};
    auto sounds = Sounds({"Cow", "Dog", "Cat"});
    // A sound without a clip whose name is on no contact; it must not add a name to the result.
    sounds.push_back({"Silent", nullptr, nullptr, nullptr, nullptr});
    const auto kept = BabyPhoneData::CheckedContacts(contacts, sounds);
    std::vector<std::string> names;
    for (const auto& c : kept) names.push_back(c.name);
    // The comparison includes the order: the contacts that are kept stay in list order.
    EXPECT_EQ(names, (std::vector<std::string>{"Cow", "Cat"}));
}

}  // namespace
