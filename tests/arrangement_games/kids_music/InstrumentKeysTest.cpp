// The instruments' keys on the simulated clock: which steps each press handler takes, the looks, and the
// pool of sources the notes ring on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "arrangement_games/kids_music/AudioSourcePool.h"
#include "arrangement_games/kids_music/BaseMusicManager.h"
#include "arrangement_games/kids_music/CommonKeyButton.h"
#include "arrangement_games/kids_music/CommonMusicButton.h"
#include "arrangement_games/kids_music/DrumCommonButton.h"
#include "arrangement_games/kids_music/GuitarCommonKeyButton.h"
#include "arrangement_games/kids_music/Guitarmanager.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "arrangement_games/kids_music/PianoCommonKeyButton.h"
#include "arrangement_games/kids_music/XylophoneCommonKeyButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/art/ArtKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using namespace com::Merrowin::KidsMusic;

// The tracker files its entries under the selected instrument. The constructor selects this id and
// the case table looks for it, so both have to use the same value.
constexpr int kChosenInstrument = 2;

// Builds only the objects the keys talk to: the tracker, the game controller, the tutorial and a
// note effect to copy. The members are plain pointers to objects that belong to the world, not to
// the fixture.
class InstrumentKeysTest : public testsupport::FoundationTest {
public:
    InstrumentKeysTest() {
        world.Service<engine::AudioSystem>();
        auto* systems = engine::GameObject::Create("Systems");
        // The object stays off while its three components are added and the effect is wired, and
        // goes on when all of it is in place. Turning it on earlier would let the components start
        // with the effect still unset.
        systems->SetActive(false);
        tracker = systems->AddComponent<ActivityTrackerManager>();
        game = systems->AddComponent<KidsMusicGameController>();
        tutorial = systems->AddComponent<KidsMusicTutorialManager>();
        effect = engine::GameObject::Create("NoteEffect");
        // This one is only the pattern for the copies, so it stays off and is never counted as an
        // effect of a key.
        effect->SetActive(false);
        game->keyNoteEffect = effect;
        systems->SetActive(true);
        game->SetSelectedItemId(kChosenInstrument);
        Step();
        // A tutorial without keys: each step only counts (and the last one ends it).
        tutorial->isTutorialOn = true;
    }

    // A key of type T on a shown object of its own, whose notes are counted.
    template <class T>
    T* Key(const std::string& name) {
        // Each call makes a new object, so the effects and looks of one key don't carry over to
        // the next. T has to offer a clip field and AddOnClickListener.
        engine::GameObject* object = engine::RectTransform::CreateObject(name, nullptr);
        auto* key = object->AddComponent<T>();
        key->_audioClip = engine::AudioClip::Tone(name, 440, 0.5);
        // The listener holds the fixture by pointer and adds to one counter shared by all keys, so
        // a test that presses several has to reset it. It also checks on each press that the note
        // isn't a looping one.
        key->AddOnClickListener([this](const KidsMusicData& data) {
            ++notes;
            EXPECT_FALSE(data.looping);
        });
        return key;
    }
    // Counts direct children by the start of their name, so copies of the effect are found even
    // with a suffix added. Effects placed deeper or elsewhere don't count.
    static int EffectsUnder(const engine::Transform* parent) {
        int count = 0;
        for (engine::Transform* child : parent->Children())
            count += child->GetGameObject()->Name().starts_with("NoteEffect");
        return count;
    }
    static engine::PointerEventData Pressing() {
        engine::PointerEventData data;
        // This flag is what tells a finger that is down from a mouse passing over. A default event
        // has it off, and that is what the hovering cases use.
        data.eligibleForClick = true;
        return data;
    }

    ActivityTrackerManager* tracker = nullptr;
    KidsMusicGameController* game = nullptr;
    KidsMusicTutorialManager* tutorial = nullptr;
    engine::GameObject* effect = nullptr;
    int notes = 0;
};

// Failure messages print both enums as numbers, counted from 0 in the order written: "kind 5,
// handler 4, locked" is a locked xylophone bar played by the intro. A new value in the middle
// would shift these numbers.
enum class Kind { Key, Pad, Piano, Guitar, Drum, Xylophone };
// Lands: a finger lands on it or slides onto it; Hovers: the mouse passes over with no button held;
// Intro: the panel's auto-play.
enum class Handler { Lands, Hovers, Click, Down, Intro };

// Makes one new key, sets its lock before anything touches it and calls a single handler. A
// handler that the kind has no branch for is passed over without a word, and the case then counts
// no notes. The key comes back as the base type so that the caller can look for effects under it.
BaseMusicButton* PressNew(InstrumentKeysTest& test, Kind kind, Handler handler, bool locked) {
    engine::PointerEventData pressing;
    pressing.eligibleForClick = true;
    engine::PointerEventData hovering;
    engine::PointerEventData& data = handler == Handler::Hovers ? hovering : pressing;
    // Covers the two handlers the four key classes share. It returns the concrete type because the
    // intro's method has a different name in each class: OnButtonClick, OnClick or OnClickButton.
    auto asKey = [&]<class T>(T* key) {
        key->islocked = locked;
        if (handler == Handler::Click) key->OnPointerClick(data);
        if (handler == Handler::Lands || handler == Handler::Hovers) key->OnPointerEnter(data);
        return key;
    };
    switch (kind) {
        case Kind::Key:
            return asKey(test.Key<CommonKeyButton>("Key"));
        case Kind::Piano: {
            auto* key = asKey(test.Key<PianoCommonKeyButton>("Piano"));
            if (handler == Handler::Intro) key->OnButtonClick();
            return key;
        }
        case Kind::Guitar: {
            auto* key = asKey(test.Key<GuitarCommonKeyButton>("Guitar"));
            if (handler == Handler::Intro) key->OnClick();
            return key;
        }
        case Kind::Xylophone: {
            auto* key = asKey(test.Key<XylophoneCommonKeyButton>("Xylophone"));
            if (handler == Handler::Intro) key->OnClickButton();
            return key;
        }
        case Kind::Pad:
        case Kind::Drum: {
            // Pads and drums sound on pointer down, not on enter or click, so they don't go
            // through asKey.
            CommonMusicButton* pad =
                kind == Kind::Pad ? test.Key<CommonMusicButton>("Pad") : test.Key<DrumCommonButton>("Drum");
            pad->islocked = locked;
            if (handler == Handler::Down) pad->OnPointerDown(data);
            // The cast relies on the case table, where Intro stands beside Drum and never beside
            // Pad.
            if (handler == Handler::Intro) static_cast<DrumCommonButton*>(pad)->OnButtonClick();
            return pad;
        }
    }
    // Not reached for the listed kinds, as each of them returns from inside the switch.
    return nullptr;
}

TEST_F(InstrumentKeysTest, EachHandlerTakesItsOwnStepsAndALockSilencesAllButTheXylophone) {
    struct Case {
        Kind kind;
        Handler handler;
        bool locked;
        bool sounds;
        bool advances;
        bool effect;
    };
    // The last three columns are the note, the tutorial step and the effect. A piano key played by
    // the intro reads true, false, true: it sounds and shows an effect, but the tutorial doesn't
    // move. Plain keys and pads have no effect, a hover does nothing, and the xylophone sounds
    // even when locked.
    const Case cases[] = {
        {Kind::Key, Handler::Click, false, true, true, false},
        {Kind::Key, Handler::Lands, false, true, true, false},
        {Kind::Key, Handler::Hovers, false, false, false, false},
        {Kind::Key, Handler::Click, true, false, false, false},
        {Kind::Pad, Handler::Down, false, true, true, false},
        {Kind::Pad, Handler::Down, true, false, false, false},
        {Kind::Piano, Handler::Lands, false, true, true, true},
        {Kind::Piano, Handler::Click, false, true, true, true},
        {Kind::Piano, Handler::Hovers, false, false, false, false},
        {Kind::Piano, Handler::Intro, false, true, false, true},
        {Kind::Piano, Handler::Lands, true, false, false, false},
        {Kind::Piano, Handler::Intro, true, false, false, false},
        {Kind::Guitar, Handler::Lands, false, true, true, true},
        {Kind::Guitar, Handler::Click, false, true, true, true},
        {Kind::Guitar, Handler::Intro, false, true, false, true},
        {Kind::Guitar, Handler::Click, true, false, false, false},
        {Kind::Guitar, Handler::Intro, true, false, false, false},
        {Kind::Drum, Handler::Down, false, true, true, true},
        {Kind::Drum, Handler::Intro, false, true, false, true},
        {Kind::Drum, Handler::Down, true, false, false, false},
        {Kind::Drum, Handler::Intro, true, false, false, false},
        {Kind::Xylophone, Handler::Lands, true, true, true, true},
        {Kind::Xylophone, Handler::Click, true, true, true, true},
        {Kind::Xylophone, Handler::Intro, true, true, false, true},
        {Kind::Xylophone, Handler::Hovers, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string name = "kind " + std::to_string(int(c.kind)) + ", handler " + std::to_string(int(c.handler)) +
                                 (c.locked ? ", locked" : "");
        // All cases share one fixture, so the state is put back before each press. An id left in
        // the tracker would make a silent case look tracked, and the tutorial is turned on again
        // because an earlier step may have ended it.
        notes = 0;
        tracker->KidsMusicActivityTrackerList.clear();
        tutorial->isTutorialOn = true;
        tutorial->tutorialCount = 0;
        BaseMusicButton* key = PressNew(*this, c.kind, c.handler, c.locked);
        EXPECT_EQ(notes, c.sounds ? 1 : 0) << name;
        // The tracker notes each press that sounds, the intro's included, so this follows the
        // sound column and not the tutorial's.
        EXPECT_EQ(tracker->KidsMusicActivityTrackerList.contains(kChosenInstrument), c.sounds) << name;
        EXPECT_EQ(tutorial->tutorialCount > 0, c.advances) << name;
        // No time passes inside the loop, so an effect can't run out before it is counted. Those
        // of earlier cases hang under their own keys.
        EXPECT_EQ(EffectsUnder(key->GetTransform()), c.effect ? 1 : 0) << name;
    }
}

TEST_F(InstrumentKeysTest, ATapOnAPianoKeyPlaysOnLandingAndOnReleaseAndLightsItUntilTheFingerLeaves) {
    auto pressing = Pressing();
    auto* key = Key<PianoCommonKeyButton>("Piano");
    auto* image = key->GetGameObject()->AddComponent<engine::Image>();
    key->KeyImage = image;
    engine::ShapeStyle shape;
    key->NormalSprite = engine::ArtKit::Current().Shape(shape);
    // The fill is changed between the two calls so that the sprites differ. With equal ones the
    // checks below couldn't tell lit from unlit.
    shape.fill = engine::Color(1, 0.9f, 0.5f, 1);
    key->ClickedSprite = engine::ArtKit::Current().Shape(shape);
    image->SetSprite(key->NormalSprite);
    // One tap brings both events, and each plays a note, hence two.
    key->OnPointerEnter(pressing);
    key->OnPointerClick(pressing);
    EXPECT_EQ(notes, 2);
    EXPECT_EQ(image->GetSprite(), key->ClickedSprite);
    key->OnPointerExit(pressing);
    EXPECT_EQ(image->GetSprite(), key->NormalSprite);

    // The intro has no finger that could leave the key, so the light has to go out by time. The
    // wait goes 0.05 past that time.
    key->OnButtonClick();
    EXPECT_EQ(image->GetSprite(), key->ClickedSprite);
    Seconds(PianoCommonKeyButton::kIntroLitSeconds + 0.05);
    EXPECT_EQ(image->GetSprite(), key->NormalSprite) << "the intro lets go by itself";
}

TEST_F(InstrumentKeysTest, TheGuitarsNoteEffectRisesFromItsSoundHole) {
    auto* panel = engine::GameObject::Create("GuitarPanel");
    // The panel stays off until the sound hole is set, so the manager starts with its position
    // known.
    panel->SetActive(false);
    auto* guitar = panel->AddComponent<Guitarmanager>();
    auto* hole = engine::GameObject::Create("SoundHole", panel->GetTransform());
    guitar->keyNotePosition = hole->GetTransform();
    panel->SetActive(true);
    auto* string = Key<GuitarCommonKeyButton>("String");
    string->OnClick();
    // The effect goes under the hole and not under the string. In the case table, where no guitar
    // panel exists, the same press puts it under the key itself.
    EXPECT_EQ(EffectsUnder(hole->GetTransform()), 1);
    EXPECT_EQ(EffectsUnder(string->GetTransform()), 0);
    Seconds(BaseMusicButton::kNoteEffectSeconds + 0.05);
    EXPECT_EQ(EffectsUnder(hole->GetTransform()), 0) << "each copy goes after two seconds";
}

TEST_F(InstrumentKeysTest, DrumsAndBarsDipAndSpringBackToTheirRestingScale) {
    auto pressing = Pressing();
    struct Case {
        BaseMusicButton* key;
        // The press is stored as a function because a drum answers to pointer down and a bar to
        // pointer enter. The lambdas refer to locals of the test, which outlive the loop.
        std::function<void()> press;
        float pressed, resting;
        double leg;
    };
    auto* drum = Key<DrumCommonButton>("Drum");
    auto* bar = Key<XylophoneCommonKeyButton>("Bar");
    const Case cases[] = {
        {drum, [&] { drum->OnPointerDown(pressing); }, DrumCommonButton::kPressedScale, DrumCommonButton::kRestingScale,
         DrumCommonButton::kBounceLegSeconds},
        {bar, [&] { bar->OnPointerEnter(pressing); }, XylophoneCommonKeyButton::kPressedScale,
         XylophoneCommonKeyButton::kRestingScale, XylophoneCommonKeyButton::kBounceLegSeconds},
    };
    for (const Case& c : cases) {
        c.press();
        // A bounce has two legs of equal length, down and back. The first look comes 0.02 before
        // the end of the way down, so its tolerance is wider. The second comes at two legs plus
        // 0.03, when the scale should be at rest.
        Seconds(c.leg - 0.02);
        EXPECT_NEAR(c.key->GetTransform()->LocalScale().x, c.pressed, 0.01f);
        Seconds(c.leg + 0.05);
        EXPECT_NEAR(c.key->GetTransform()->LocalScale().x, c.resting, 0.001f);
    }
}

// Adds a source pool and a music manager to the fixture. Its tests call the manager directly, so
// no key, lock or tutorial has a part in them.
class NotePoolTest : public InstrumentKeysTest {
protected:
    NotePoolTest() {
        auto* poolObject = engine::GameObject::Create("AudioSourcePool");
        poolObject->SetActive(false);
        auto* source = engine::GameObject::Create("NoteSource", poolObject->GetTransform());
        sourceTemplate = source->AddComponent<engine::AudioSource>();
        // Copies are made from this source, so it must not start ringing merely because its object
        // is turned on.
        sourceTemplate->SetPlayOnAwake(false);
        source->SetActive(false);
        pool = poolObject->AddComponent<AudioSourcePool>();
        pool->_audioSource = sourceTemplate;
        manager = poolObject->AddComponent<BaseMusicManager>();
        manager->_audioSourcePool = pool;
        poolObject->SetActive(true);
        Step();
    }
    // The template is a child of the pool as well, so one is taken off: twelve children mean
    // eleven copies.
    int Copies() const { return static_cast<int>(pool->GetTransform()->Children().size()) - 1; }
    void Note() { manager->OnKeyClicked({clip, false}); }

    std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Tone("Note", 440, 0.5);
    engine::AudioSource* sourceTemplate = nullptr;
    AudioSourcePool* pool = nullptr;
    BaseMusicManager* manager = nullptr;
};

TEST_F(NotePoolTest, ElevenNotesAtOnceMakeElevenSourcesThatAllComeBackIdle) {
    EXPECT_EQ(Copies(), 0) << "the pool starts empty";
    Note();
    EXPECT_EQ(Copies(), 1) << "the first note makes the first copy";
    // The first note is already ringing, so ten more make eleven. With none idle, the pool has to
    // make a new source for each.
    for (int i = 1; i < 11; ++i) Note();
    EXPECT_EQ(Copies(), 11);
    EXPECT_EQ(pool->IdleCount(), 0);
    Seconds(clip->Length() + 0.05);
    EXPECT_EQ(pool->IdleCount(), 11);
    // The loop meets the template too, which the constructor turned off, so the check holds for
    // all twelve children.
    for (engine::Transform* child : pool->GetTransform()->Children())
        EXPECT_FALSE(child->GetGameObject()->ActiveSelf()) << "idle sources are off";

    // The idle count falls from 11 to 10 while the copies stay at 11, which shows that a source
    // was reused and not made.
    Note();
    EXPECT_EQ(Copies(), 11) << "a note later takes an idle source";
    EXPECT_EQ(pool->IdleCount(), 10);
}

TEST_F(NotePoolTest, EachSourceReturnsOneClipLengthAfterItsOwnPress) {
    Note();
    // With a clip of 0.5 seconds the notes start at 0 and 0.25. At 0.45 both still ring, at 0.55
    // the first has ended, and at 0.8 the second, due at 0.75, is back too. A shared timer
    // restarted by the second press would fail the middle check.
    Seconds(clip->Length() / 2);
    Note();
    Seconds(clip->Length() / 2 - 0.05);
    EXPECT_EQ(pool->IdleCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(pool->IdleCount(), 1) << "the first note is over, the second still rings";
    Seconds(clip->Length() / 2);
    EXPECT_EQ(pool->IdleCount(), 2);
}

TEST_F(NotePoolTest, WithoutATemplateTheKeysStaySilentAndNothingBreaks) {
    // This pool is never given a template, so Get() has nothing to copy and returns null. The
    // manager has to take that null without playing, and the idle count of 0 shows that nothing
    // was put in the pool in its place.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AudioSourcePool>();
    EXPECT_EQ(bare->Get(), nullptr);
    manager->_audioSourcePool = bare;
    Note();
    EXPECT_EQ(bare->IdleCount(), 0);
}

}  // namespace
