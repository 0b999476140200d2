#pragma once

#include <memory>

#include "activity_framework/state_machine/State.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace com::Merrowin::juicer {

// The blender: once everything is in, the lid closes and the start button pulses; started, it shakes
// with its whirr for five seconds before the stop button pulses; stopped, the phase shows the juice.
class JBlender : public Core::State {
public:
    // Set in the scene.
    float ShakeThreshold = 6;
    engine::Ref<engine::Button> StartBtn;
    engine::SpritePtr OffBtn;
    engine::SpritePtr OnBtn;
    engine::Ref<engine::GameObject> OpenHandle;
    engine::Ref<engine::GameObject> CloseHandle;
    // What shakes: the blender's jar and base.
    engine::Ref<engine::GameObject> body;
    std::shared_ptr<const engine::AudioClip> startVoice;
    std::shared_ptr<const engine::AudioClip> stopVoice;

    engine::TweenHandle blenderShake;
    engine::Coroutine BlenderAnim;
    engine::TweenHandle id1;
    engine::TweenHandle id2;

    void OnClickBtn(bool turnOn);
    void SetBlenderGreenStatus(bool pulse) { lid_ = StartCoroutine(DelayForAudio(pulse)); }
    void SetBlenderRedStatus(bool running);
    engine::Routine DelayForAudio(bool pulse);
    bool Pressable() const;
    bool Running() const { return running_; }

private:
    engine::Routine Shake();
    engine::TweenHandle Pulse();
    void ShowButton(const engine::SpritePtr& sprite, bool pressable);
    void Speak(const std::shared_ptr<const engine::AudioClip>& clip);
    void PointAtButton();

    engine::Coroutine lid_;
    engine::Vector3 bodyHome_{};
    bool running_ = false;
};

}  // namespace com::Merrowin::juicer
