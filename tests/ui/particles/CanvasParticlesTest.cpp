/*
 * Checks that a particle system offers its draw item to a camera only while no enabled
 * CanvasParticles sits on the same object. The same system is counted three times: alone, with the
 * component added, and with the component disabled.
 */
#include "ui/particles/CanvasParticles.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItem.h"

namespace {

class CanvasParticlesTest : public testsupport::WorldTest {
protected:
    engine::ParticleSystem* BurstingSystem() {
        engine::GameObject* object = engine::GameObject::Create("Confetti");
        // Kept off until the settings are written, so that waking already finds the burst: five
        // particles at time 0 and, at a rate of 0, none after it.
        object->SetActive(false);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->settings.playOnAwake = true;
        system->settings.rateOverTime = 0;
        system->settings.bursts = {{.time = 0.0, .count = 5}};
        object->SetActive(true);
        Step(2);
        return system;
    }

    std::size_t CameraItems(const engine::ParticleSystem& system) {
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        std::vector<engine::DrawItem> items;
        system.CollectDrawItems(*camera, items);
        return items.size();
    }
};

// Canvas units read as world units make every particle a giant sprite, costly to draw on a tall screen.
TEST_F(CanvasParticlesTest, CamerasLeaveOutASystemItsCanvasDrawsUntilItStops) {
    engine::ParticleSystem* system = BurstingSystem();
    // A system without particles could give no items for that reason alone, and the zero below
    // would prove nothing.
    ASSERT_GT(system->ParticleCount(), 0);
    EXPECT_EQ(CameraItems(*system), 1u);

    auto* canvasParticles = system->GetGameObject()->AddComponent<CanvasParticles>();
    EXPECT_EQ(CameraItems(*system), 0u);

    canvasParticles->SetEnabled(false);
    EXPECT_EQ(CameraItems(*system), 1u);
}

}  // namespace
