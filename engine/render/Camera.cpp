/*
 * Maps points between world, screen pixels and viewport fractions, using the object's position,
 * the orthographic size, the aspect and the target size. Both world conversions share
 * PixelsPerUnit, and MakeView hands the same scale to drawing, so picked points match drawn ones.
 * Enabled cameras are registered with the world's Renderer, which the static lookups read.
 */
#include "Camera.h"

#include <algorithm>

#include "Renderer.h"
#include "Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main() {
    // The list comes in depth order, so depth decides between several cameras with the tag.
    for (Camera* camera : AllCameras()) {
        if (camera->GetGameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    World* world = World::Current();
    if (!world) return {};
    Renderer* renderer = world->FindService<Renderer>();
    return renderer ? renderer->CamerasByDepth() : std::vector<Camera*>{};
}

void Camera::OnEnable() { GetWorld().Service<Renderer>().AddCamera(this); }

void Camera::OnDisable() {
    if (Renderer* renderer = GetWorld().FindService<Renderer>()) renderer->RemoveCamera(this);
}

int Camera::PixelWidth() const { return targetWidth_ > 0 ? targetWidth_ : GetWorld().Service<Screen>().Width(); }
int Camera::PixelHeight() const { return targetHeight_ > 0 ? targetHeight_ : GetWorld().Service<Screen>().Height(); }

void Camera::SetTargetSize(int width, int height) {
    // Zero means following the screen, and each axis falls back by itself: (256, -1) gives a width
    // of 256 and the screen's height.
    targetWidth_ = std::max(width, 0);
    targetHeight_ = std::max(height, 0);
}

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    const int h = PixelHeight();
    // A target without height gets a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::PixelsPerUnit() const {
    // The floor keeps the divisions below finite for a zero or negative size. With size 5 on a
    // 1920x1080 target both axes get 108 pixels per unit; an aspect set to 1 would make x 192 and
    // stretch the picture.
    const float halfHeight = std::max(size_, 1e-6f);
    const float halfWidth = halfHeight * Aspect();
    return {PixelWidth() / (2.0f * halfWidth), PixelHeight() / (2.0f * halfHeight)};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 eye = GetTransform()->Position();
    const Vector2 ppu = PixelsPerUnit();
    // Offsets are taken from the middle of the target. At 108 pixels per unit, 1920 wide and the
    // eye at x 2, screen x 1068 gives 2 + 108 / 108 = 3.
    return {eye.x + (screen.x - PixelWidth() * 0.5f) / ppu.x, eye.y + (screen.y - PixelHeight() * 0.5f) / ppu.y,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 eye = GetTransform()->Position();
    const Vector2 ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu.x + PixelWidth() * 0.5f, (world.y - eye.y) * ppu.y + PixelHeight() * 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

DrawContext::View Camera::MakeView() const {
    DrawContext::View view;
    const Vector3 eye = GetTransform()->Position();
    view.center = {eye.x, eye.y};
    view.pixelsPerUnit = PixelsPerUnit();
    view.viewWidth = PixelWidth();
    view.viewHeight = PixelHeight();
    return view;
}

}  // namespace engine
