/*
 * Shows a random expression on the kid's face for a set time, then returns to the resting face.
 * Randomfacecall starts the routine and returns at once.
 */
#include "roleplay_games/kids_salon/KidsSaloonFaceChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"

void KidsSaloonFaceChanger::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void KidsSaloonFaceChanger::Randomfacecall() { StartCoroutine(EnableSkeletonsRandomly()); }

engine::Routine KidsSaloonFaceChanger::EnableSkeletonsRandomly() {
    // With no expressions the resting face stays on, as nothing could replace it.
    if (expressions.empty()) co_return;
    // The result is used as an index unchecked, so Range must leave out its upper end: 4 faces
    // give 0 to 3.
    const int index = engine::Random::Range(0, static_cast<int>(expressions.size()));
    const engine::Ref<engine::GameObject> face = expressions[static_cast<std::size_t>(index)];
    for (const auto& other : expressions) {
        if (other) other->SetActive(other == face);
    }
    if (restingFace) restingFace->SetActive(false);
    co_await engine::Wait::Seconds(KidsSaloonTable::kProfile.expressionSeconds);
    // Both faces are tested again, since either may have gone during the wait.
    if (face) face->SetActive(false);
    if (restingFace) restingFace->SetActive(true);
}
