#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "DrawContext.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// An orthographic camera looking along +z: it shows `OrthographicSize` world units above and below its
// position and Aspect times that to each side. Screen points are pixels from the bottom-left, z the
// distance in front of the camera. Rotation and scale of the camera's object are not applied.
// The main camera is the first enabled camera tagged "MainCamera".
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    Camera() { SetReceivesFrameCalls(false); }

    static Camera* Main();
    // Enabled cameras of the current world, by depth (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size; }
    // Width over height: the target's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    // Object layers (bit per GameObject::Layer) this camera draws.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }

    // The target's size in pixels: the screen's, or the size the renderer draws this camera at.
    int PixelWidth() const;
    int PixelHeight() const;
    void SetTargetSize(int width, int height);
    void ResetTargetSize() { targetWidth_ = targetHeight_ = 0; }
    // (0, 0) when the camera follows the screen.
    std::pair<int, int> TargetSizeOverride() const { return {targetWidth_, targetHeight_}; }

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // How the renderer maps this camera's world onto its target.
    DrawContext::View MakeView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 PixelsPerUnit() const;

    float size_ = 5.0f;
    std::optional<float> aspect_;
    float depth_ = -1.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    int cullingMask_ = ~0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace engine
