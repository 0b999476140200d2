/*
 * Adapts the main camera to aspect changes, measured against the view recorded at Start. Update
 * does nothing until that record exists, so a scene without a main camera at Start is left alone.
 */
#include "ui/fitting/CameraScreenResolution.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void CameraScreenResolution::Start() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("CameraScreenResolution: no main camera when " + Name() + " started");
        return;
    }
    cameraPos = camera->GetTransform()->Position();
    defaultHeight = camera->OrthographicSize();
    defaultWidth = camera->OrthographicSize() * camera->Aspect();
    recorded_ = true;
}

void CameraScreenResolution::Update() {
    engine::Camera* camera = recorded_ ? engine::Camera::Main() : nullptr;
    if (!camera) return;
    const float aspect = camera->Aspect();
    if (aspect <= 0.0f) return;
    // The correction is added to the recorded place, so a factor of 0 leaves the camera where it stood.
    engine::Vector3 position = cameraPos;
    if (maintainWidth) {
        // Recorded at size 5 and aspect 2, the width is 10; at aspect 1.6 the size becomes 6.25,
        // and with adaptPosition 1 the camera moves down by 1.25.
        camera->SetOrthographicSize(defaultWidth / aspect);
        position.y += (defaultHeight - camera->OrthographicSize()) * static_cast<float>(adaptPosition);
    } else {
        // The size is left alone here, so only the visible width changes: in the same case it
        // drops from 10 to 8 and x moves by 2.
        position.x += (defaultWidth - camera->OrthographicSize() * aspect) * static_cast<float>(adaptPosition);
    }
    // Written each frame from the recorded position, so a move made by other code does not last.
    camera->GetTransform()->SetPosition(position);
}
