/*
 * Passes the hand's position on to the base class, turning it from world units into screen pixels
 * when it is near enough to the origin.
 */
#include "arrangement_games/pizza_burger_pasta/PBPTutorialController.h"

#include <cmath>

#include "engine/render/Camera.h"

void PBPTutorialController::ToggleScale(const engine::Vector3& position, bool enabled) {
    const engine::Camera* camera = engine::Camera::Main();
    // Both coordinates must be within reach: (5, 300) passes through unchanged.
    const bool world = std::fabs(position.x) < kWorldReach && std::fabs(position.y) < kWorldReach;
    MenuTutorialController::ToggleScale(camera && world ? camera->WorldToScreenPoint(position) : position, enabled);
}
