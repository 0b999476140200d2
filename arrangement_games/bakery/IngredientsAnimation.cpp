/*
 * Draws the eye to a few random ingredients by pulsing them. Start schedules the first round,
 * FilterIngredients gathers and shuffles the active ones and schedules the pulse, and
 * StopAnimation either ends a running pulse or begins a new round if none has started. In the
 * kBakeryScene scene the lists are filled but nothing pulses.
 */
#include "arrangement_games/bakery/IngredientsAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void IngredientsAnimation::Start() {
    Instance = this;
    Invoke("Filter", kFirstFilterSeconds, [this] { FilterIngredients(); });
}

void IngredientsAnimation::FilterIngredients() {
    ++step;
    Filter.clear();
    for (const auto& ingredient : Ingredients) {
        if (ingredient && ingredient->ActiveSelf()) Filter.push_back(ingredient);
    }
    RandomizedObjects = Filter;
    // A shuffle from the back: with four objects, i runs 4, 3, 2 and the first swap picks an index
    // from 0 to 3. Range must leave out its upper bound, or the index could pass the end.
    for (std::size_t i = RandomizedObjects.size(); i > 1; --i) {
        std::swap(RandomizedObjects[i - 1],
                  RandomizedObjects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    }
    const auto* scenes = engine::SceneManager::Current();
    if (scenes && scenes->ActiveSceneName() == kBakeryScene) return;
    Invoke("Pulse", kPulseDelaySeconds, [this] {
        LoopingAnim = true;
        const std::size_t count = std::min<std::size_t>(3, RandomizedObjects.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!RandomizedObjects[i]) continue;
            // Endless back-and-forth loops, so they run until StopAnimation kills them.
            engine::TransformTweens::Scale(RandomizedObjects[i]->GetTransform(), {1.05f, 1.05f, 1.05f}, 0.5)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    });
}

void IngredientsAnimation::StopAnimation() {
    // Drops a round or pulse still waiting, so it cannot start after the stop.
    CancelInvoke();
    const auto* scenes = engine::SceneManager::Current();
    if (scenes && scenes->ActiveSceneName() == kBakeryScene) return;
    if (!LoopingAnim) {
        NextAnimation();
        return;
    }
    for (const auto& object : RandomizedObjects) {
        if (!object || std::find(Filter.begin(), Filter.end(), object) == Filter.end()) continue;
        engine::TweenManager::Current().KillTarget(object->GetTransform());
        // A killed tween leaves the object at whatever size it had reached, between 1 and 1.05, so
        // the scale is put back by hand.
        object->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

void IngredientsAnimation::NextAnimation() {
    CancelInvoke();
    LoopingAnim = false;
    RandomizedObjects.clear();
    FilterIngredients();
}
