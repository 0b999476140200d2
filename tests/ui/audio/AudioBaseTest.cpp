/*
 * Tests the sound components that answer a UI event, and the behaviour they share through
 * AudioBase. A table pairs each component with its event handler, and each pair is run with sound
 * on and again with the sound switch off. The remaining tests call the shared methods directly for
 * replay on a settings change, volume, fades, pause and resume. Volume and fade length are static
 * members of AudioController, so a value set for one sound reaches the others.
 */
#include "ui/audio/AudioBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/ui/audio/AudioTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/events/AxisEventData.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/PointerEventData.h"
#include "ui/audio/AudioSwitches.h"
#include "ui/audio/AudioOnBeginDrag.h"
#include "ui/audio/AudioOnCancel.h"
#include "ui/audio/AudioOnDeselect.h"
#include "ui/audio/AudioOnDrag.h"
#include "ui/audio/AudioOnDrop.h"
#include "ui/audio/AudioOnEndDrag.h"
#include "ui/audio/AudioOnMove.h"
#include "ui/audio/AudioOnPointerClick.h"
#include "ui/audio/AudioOnPointerDown.h"
#include "ui/audio/AudioOnPointerEnter.h"
#include "ui/audio/AudioOnPointerExit.h"
#include "ui/audio/AudioOnPointerUp.h"
#include "ui/audio/AudioOnScroll.h"
#include "ui/audio/AudioOnSelect.h"
#include "ui/audio/AudioOnSubmit.h"
#include "ui/audio/AudioOnUpdateSelected.h"

namespace {

using engine::ExecuteEvents;
using engine::GameObject;

class AudioBaseTest : public uitest::AudioTest {
public:
    // The object and its clip of one second share the name. The clip is assigned after
    // AddComponent, so the component has to manage without it while it is being added.
    template <class T>
    T* Element(const std::string& name) {
        auto* sound = GameObject::Create(name)->AddComponent<T>();
        sound->audioClip = Clip(name, 1.0);
        return sound;
    }
    static bool Playing(AudioBase* sound) { return sound->GetAudioSource()->IsPlaying(); }
};

// Each component with the one event it answers, sent the way the event system sends it.
struct EventCase {
    const char* name;
    // Takes the running test because the table is built before any test has its world; the object
    // can be made only once the test body calls this.
    std::function<AudioBase*(AudioBaseTest&)> make;
    std::function<void(GameObject*)> send;
    bool plays;
};
// GoogleTest finds this by its name and prints the case as a word instead of the raw bytes of the
// struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// Only Component is written out at the call; Handler and Data are deduced from the method pointer,
// so each event goes out with the data type its handler takes.
template <class Component, class Handler, class Data>
EventCase Case(const char* name, void (Handler::*method)(Data&), bool plays = true) {
    return {name, [name](AudioBaseTest& t) -> AudioBase* { return t.Element<Component>(name); },
            [method](GameObject* object) {
                Data data;
                ExecuteEvents::Execute<Handler>(object, data, method);
            },
            plays};
}

class AudioEventTest : public AudioBaseTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AudioEventTest, PlaysItsClipOnItsEvent) {
    AudioBase* sound = GetParam().make(*this);
    EXPECT_FALSE(Playing(sound));
    GetParam().send(sound->GetGameObject());
    // BeginDrag is the one case with plays false: its event is sent like the others, and the
    // source must stay silent.
    EXPECT_EQ(Playing(sound), GetParam().plays);
    if (GetParam().plays) {
        EXPECT_EQ(sound->GetAudioSource()->Clip(), sound->audioClip);
    }
}

TEST_P(AudioEventTest, StaysSilentOnItsEventWithSoundOff) {
    AudioBase* sound = GetParam().make(*this);
    // Switched off only after the component exists, so it has to obey the switch as it stands when
    // the event comes.
    SetSwitch(Layer::Sound, false);
    GetParam().send(sound->GetGameObject());
    EXPECT_FALSE(Playing(sound));
}

using namespace engine;
// The last argument names each test after its case; GoogleTest accepts only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    Components, AudioEventTest,
    ::testing::Values(Case<AudioOnBeginDrag>("BeginDrag", &IBeginDragHandler::OnBeginDrag, false),
                      Case<AudioOnCancel>("Cancel", &ICancelHandler::OnCancel),
                      Case<AudioOnDeselect>("Deselect", &IDeselectHandler::OnDeselect),
                      Case<AudioOnDrag>("Drag", &IDragHandler::OnDrag),
                      Case<AudioOnDrop>("Drop", &IDropHandler::OnDrop),
                      Case<AudioOnEndDrag>("EndDrag", &IEndDragHandler::OnEndDrag),
                      Case<AudioOnMove>("Move", &IMoveHandler::OnMove),
                      Case<AudioOnPointerClick>("PointerClick", &IPointerClickHandler::OnPointerClick),
                      Case<AudioOnPointerDown>("PointerDown", &IPointerDownHandler::OnPointerDown),
                      Case<AudioOnPointerEnter>("PointerEnter", &IPointerEnterHandler::OnPointerEnter),
                      Case<AudioOnPointerExit>("PointerExit", &IPointerExitHandler::OnPointerExit),
                      Case<AudioOnPointerUp>("PointerUp", &IPointerUpHandler::OnPointerUp),
                      Case<AudioOnScroll>("Scroll", &IScrollHandler::OnScroll),
                      Case<AudioOnSelect>("Select", &ISelectHandler::OnSelect),
                      Case<AudioOnSubmit>("Submit", &ISubmitHandler::OnSubmit),
                      Case<AudioOnUpdateSelected>("UpdateSelected", &IUpdateSelectedHandler::OnUpdateSelected)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioBaseTest, ASettingsChangeReplaysEveryEnabledSoundAndSoundOffSilencesThem) {
    auto* first = Element<AudioOnPointerClick>("First");
    auto* second = Element<AudioOnPointerClick>("Second");
    auto* disabled = Element<AudioOnPointerClick>("Disabled");
    disabled->SetEnabled(false);
    // Neither sound has received a click, so the settings change alone must start them, while the
    // disabled component stays out of it.
    AudioSwitches::Changed.Invoke();
    EXPECT_TRUE(Playing(first));
    EXPECT_TRUE(Playing(second));
    EXPECT_FALSE(Playing(disabled));
    SetSwitch(Layer::Sound, false);
    AudioSwitches::Changed.Invoke();
    EXPECT_FALSE(Playing(first));
    EXPECT_FALSE(Playing(second));
    EXPECT_FLOAT_EQ(first->GetAudioSource()->Volume(), 0.0f);
}

TEST_F(AudioBaseTest, PlayingUsesTheSharedVolumeWhichSetAudioVolumeWrites) {
    auto* sound = Element<AudioOnPointerClick>("Element");
    sound->SetAudioVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioController::Volume, 0.3f);
    // Made after the volume was written and never given one itself, so 0.3 can reach its source
    // only through the shared value.
    auto* other = Element<AudioOnPointerClick>("Other");
    other->PlayAudio();
    EXPECT_FLOAT_EQ(other->GetAudioSource()->Volume(), 0.3f);
}

TEST_F(AudioBaseTest, FadesOfNoLengthLandAtOnceAndLongerOnesTakeTheirTime) {
    auto* sound = Element<AudioOnPointerClick>("Element");
    sound->GetAudioSource()->SetClip(sound->audioClip);
    sound->FadeInAudio();
    EXPECT_TRUE(Playing(sound));
    EXPECT_FLOAT_EQ(sound->GetAudioSource()->Volume(), 1.0f);
    sound->FadeOutAudio();
    EXPECT_FLOAT_EQ(sound->GetAudioSource()->Volume(), 0.0f);
    // The name says delay, but the value acts as the length of the fade: at 60 frames a second 0.5
    // s is 30 frames. After 15 the volume must be on its way, and after 35 it must have arrived.
    AudioController::AudioFadeInDelay = 0.5f;
    sound->FadeInAudio();
    Step(15);
    const float halfway = sound->GetAudioSource()->Volume();
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);
    Step(20);
    EXPECT_FLOAT_EQ(sound->GetAudioSource()->Volume(), 1.0f);
}

TEST_F(AudioBaseTest, PauseAndResumeKeepThePlace) {
    auto* sound = Element<AudioOnPointerClick>("Element");
    sound->PlayAudio();
    // Ten frames are about 0.17 s, well inside the clip of 1 s, so the place is held by the pause
    // and not by the clip having run out.
    Step(10);
    sound->PauseAudio();
    const double at = sound->GetAudioSource()->Time();
    Step(10);
    EXPECT_DOUBLE_EQ(sound->GetAudioSource()->Time(), at);
    sound->ResumeAudio();
    EXPECT_TRUE(Playing(sound));
}

}  // namespace
