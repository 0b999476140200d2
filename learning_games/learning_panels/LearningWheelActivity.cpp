/*
 * Makes a panel's items tappable and plays the reaction to a tap. Start runs InitializeActivity
 * once, which gathers the items and gives each a button whose click leads to OnItemTapped. That
 * method rewards every tap, then lets InitActivityData run the outline, shake, voice and blink
 * only if the item is at rest. The shake's id, built by WobbleId, is the link between the two: one
 * sets it, the other looks it up.
 */
#include "learning_games/learning_panels/LearningWheelActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/progress/PerformanceManager.h"
#include "learning_games/learning_panels/BlinkForC.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

// The instance id keeps items apart, so one shaking card does not block its neighbours.
std::string LearningWheelActivity::WobbleId(const engine::GameObject& object) {
    return std::string(kWobbleId) + std::to_string(object.GetInstanceID());
}

void LearningWheelActivity::Start() {
    UIPanel::Start();
    InitializeActivity();
}

engine::GameObject* LearningWheelActivity::ItemParent() const {
    return ActivityContainer ? ActivityContainer.Get() : GetGameObject();
}

void LearningWheelActivity::InitializeActivity() {
    // Built once: a panel that is shown again keeps its buttons and their single listener.
    if (initialized_) return;
    initialized_ = true;
    activityItems.clear();
    if (ActivityName == ELearningWheelActivities::Sounds) {
        if (rollerCoasterController) {
            // Sound items belong to the controller's groups, not to this panel's container;
            // without a controller the list stays empty.
            for (const auto& group : rollerCoasterController->_soundCategories)
                for (const auto& item : group.items)
                    if (item) activityItems.push_back(item);
        }
    } else {
        engine::Transform* parent = ItemParent()->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i) activityItems.emplace_back(parent->GetChild(i)->GetGameObject());
    }
    for (const auto& itemRef : activityItems) {
        engine::GameObject* item = itemRef.Get();
        auto* button = item->GetComponent<engine::Button>();
        if (!button) button = item->AddComponent<engine::Button>();
        button->SetTransition(engine::Selectable::Transition::ColorTint);
        // The references are checked at click time, so a click after the panel or item is gone
        // does nothing.
        button->OnClick().Add([self = engine::Ref<LearningWheelActivity>(this),
                               item = engine::Ref<engine::GameObject>(item),
                               buttonRef = engine::Ref<engine::Button>(button)] {
            if (self && item && buttonRef) self->OnItemTapped(item.Get(), buttonRef.Get());
        });
    }
}

void LearningWheelActivity::OnItemTapped(engine::GameObject* item, engine::Button* button) {
    if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
    if (auto* performance = PerformanceManager::Instance()) {
        performance->IncrementAttempts(1);
        performance->IncrementSuccess(1);
    }
    // Comes after the counting, so a quick second tap still scores but does not stack another
    // shake or repeat the voice.
    if (engine::TweenManager::Current().IsTweening(WobbleId(*button->GetGameObject()))) return;
    InitActivityData(item, button);
}

void LearningWheelActivity::InitActivityData(engine::GameObject* item, engine::Button* button) {
    engine::GameObject* object = button->GetGameObject();
    if (engine::Transform* outlineChild = object->GetTransform()->Find(kOutlineName)) {
        if (auto* outline = outlineChild->GetGameObject()->GetComponent<engine::Image>()) {
            // Jumps to full before fading, since the outline rests at 0.
            outline->SetAlpha(1);
            engine::UiTweens::Fade(outline, 0, kOutlineFadeSeconds);
        }
    }
    engine::TransformTweens::ShakeScale(object->GetTransform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                        kShakeRandomness, true)
        .SetId(WobbleId(*object));
    // With the sound layer off only the voice is skipped; the shake and the blink still run.
    if (AudioController::IsLayerOn(AudioController::EAudioLayer::Sound) && !OnPlayItemSound.Empty())
        OnPlayItemSound.Invoke(item->Name());
    if (auto* blink = item->GetComponent<BlinkForC>()) blink->ClickEventz();
}
