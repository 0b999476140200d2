#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Transform;
}  // namespace engine

// Balloon pop's tutorial: a balloon rises to the middle of the screen, a hand points at it and it pops,
// showing the child what to do. It plays on the scene's start and on each category choice; a new play
// starts it over.
class BalloonPopTutorial : public engine::Component {
public:
    engine::Ref<engine::GameObject> TutorialBalloon;
    engine::Ref<engine::Image> TutorialBalloonImage;
    engine::Ref<engine::Transform> TempBalloon;
    engine::Ref<engine::GameObject> TutorialHand;
    engine::Ref<engine::AudioSource> HandAudio;

    // The tutorial over everything under `canvas`; its pieces start hidden.
    static BalloonPopTutorial* Place(engine::Transform* canvas);

    void PlayTutAnim();
    bool Playing() const { return playing_; }

private:
    engine::Routine PlayTutorialBalloon();
    void Park();
    engine::Coroutine routine_;
    bool playing_ = false;
};
