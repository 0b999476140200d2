/*
 * Checks that starting to drag a list cuts off its sound controller and plays the drag clip. The
 * fixture gives one controller a long tune and a short drag clip and links the list to it. The
 * tests call the drag handler directly with an empty pointer event.
 */
#include "ui/audio/DragAudioPlayer.h"

#include <gtest/gtest.h>

#include "AudioTest.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioComponentData.h"

namespace {

class DragAudioPlayerTest : public uitest::AudioTest {
public:
    DragAudioPlayerTest() {
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = {{.CustomTriggerTag = "tune", .ClipToPlay = Clip("tune", 5.0), .Volume = 1.0f},
                            {.CustomTriggerTag = "drag", .ClipToPlay = Clip("drag", 0.3, 880), .Volume = 1.0f}};
        sounds = engine::GameObject::Create("Sounds")->AddComponent<AudioController>();
        sounds->audioData = data;
        list = engine::RectTransform::CreateObject("List")->AddComponent<DragAudioPlayer>();
        list->audioController = sounds;
        // The data and the controller link are set before this first frame, so both components
        // start with them in place.
        Step();
    }
    void BeginDrag() {
        engine::PointerEventData pointer;
        list->OnBeginDrag(pointer);
    }

    AudioController* sounds = nullptr;
    DragAudioPlayer* list = nullptr;
};

TEST_F(DragAudioPlayerTest, ADragStartCutsOffTheControllersSoundAndPlaysTheDragClip) {
    sounds->PlayAudioByTag("tune");
    BeginDrag();
    EXPECT_TRUE(sounds->IsPlaying());
    // The five-second tune was cut off: only the short drag clip was left, and it has ended.
    Step(30);
    EXPECT_FALSE(sounds->IsPlaying());
}

TEST_F(DragAudioPlayerTest, WithoutAControllerADragStartIsSilent) {
    list->audioController = nullptr;
    BeginDrag();
    EXPECT_FALSE(sounds->IsPlaying());
}

}  // namespace
