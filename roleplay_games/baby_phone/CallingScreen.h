#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class Image;
class Text;
class Transform;
}  // namespace engine

// A pretend call: "Calling <name> ...", the ring, then the animal's sound again and again with its
// picture pulsing, until the child hangs up or the screen goes with its page.
class CallingScreen : public engine::Component {
public:
    engine::Ref<engine::Text> CallingText;
    engine::Ref<engine::Image> CallingImage;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> RingAudioClip;
    std::shared_ptr<const engine::AudioClip> AnimalAudioClip;
    engine::Ref<engine::Transform> AnimalObject;
    // The page's part of a hang-up (the contacts page makes its entries usable again).
    std::function<void()> onClosed;

    static std::string CallingWords(const std::string& name) { return "Calling " + name + " ..."; }

    // Shows the screen and starts the ring.
    void SetView(const std::string& name, engine::SpritePtr newSprite, std::shared_ptr<const engine::AudioClip> clip);
    // The hang-up button: the screen goes at once, and its sound with it.
    void CloseCallingScreen();
    // The animal's sound has started this many times on this screen.
    int AnimalPlays() const { return animalPlays_; }

protected:
    void OnDestroy() override;

private:
    engine::Routine Ring();
    void PlayAnimal();

    engine::TweenHandle pulse_;
    int animalPlays_ = 0;
};
