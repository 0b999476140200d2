/*
 * Checks that a ParticleSorter writes its layer name and order into the settings of the particle
 * system on its own object.
 */
#include "ui/particles/ParticleSorter.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace {

class ParticleSorterTest : public testsupport::WorldTest {};

TEST_F(ParticleSorterTest, PutsItsSystemOnTheGivenLayerAndOrderWhenItStarts) {
    engine::GameObject* object = engine::GameObject::Create("Sparkle");
    // The sorter applies its fields when it starts, so they are filled in while the object is off.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto* sorter = object->AddComponent<ParticleSorter>();
    sorter->sortingLayerName = "UI";
    sorter->sortingOrder = 12;
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(system->settings.sortingLayerName, "UI");
    EXPECT_EQ(system->settings.sortingOrder, 12);

    // Nothing to sort on an object without a system.
    engine::GameObject::Create("Empty")->AddComponent<ParticleSorter>();
    // Passes if the sorter starts without a system and nothing fails.
    Step(2);
}

}  // namespace
