#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One category's close-up: the camera's size and position while zoomed.
struct CameraZoom {
    float size = 5.0f;
    engine::Vector3 pos{0, 0, -10};
    std::string taskName;
};

// The kids salon's camera zoom onto the part of the kid a styling category is about: in over a second,
// held four seconds, out over a second, and category taps blocked until half a second after that. The
// camera is ours: its size and position are tweened here, and the salon's stage (which the scene's camera
// canvas would otherwise carry along unchanged) is scaled and moved to show what that camera sees.
class ZoomInAndOut : public engine::Component {
public:
    static inline engine::Ref<ZoomInAndOut> instance;
    static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

    // Set in the scene.
    engine::Ref<engine::Transform> canvasToZoom;
    engine::Ref<engine::GameObject> TutorialButton;
    std::vector<CameraZoom> cameraZoom;    // Merrowin edition with ads
    std::vector<CameraZoom> cameraZooms2;  // otherwise
    int cameraInitSize = 5;
    engine::Vector3 camerainitPos{0, 0, -10};

    bool zoomedIn = false;
    // A zoom is running: category taps are ignored.
    bool ZoomInBool = false;

    void ZoomIn(const std::string& taskName);
    void ZoomOut();
    void ZoomOutForDone();
    void EnableButtons(bool enable);
    void ChangeTutorialHandStatus(bool show);

    float CameraSize() const { return size_; }
    void SetCameraSize(float size);
    engine::Vector3 CameraPosition() const { return pos_; }
    void SetCameraPosition(engine::Vector3 pos);
    // The list ZoomIn searches: the first in the Merrowin edition with ads, else the second.
    const std::vector<CameraZoom>& ListInUse() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyView();
    void Settled();
    float size_ = 5.0f;
    engine::Vector3 pos_{0, 0, -10};
    engine::Vector3 stageBase_{};
};
