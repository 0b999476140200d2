/*
 * Zooms by tweening a camera size and position of its own, each change of which goes through
 * ApplyView to scale and shift the stage. ZoomIn picks the category's entry, starts the tweens and
 * schedules ZoomOut; when that has run, Settled gives back the button or the tutorial hand and, a
 * little later, the category taps. ZoomOutForDone cuts this short and jumps straight to the full
 * view.
 */
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "foundation/state/LocalDataManager.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"

namespace {

constexpr const char* kZoomOutCall = "ZoomOut";
constexpr const char* kSettleCall = "ZoomSettle";

bool TutorialOn() {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn();
}

}  // namespace

void ZoomInAndOut::Awake() {
    // The scene's first zoom stays; a second one would fight it over the stage.
    if (ZoomInAndOut* existing = instance.Get(); existing && existing != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    size_ = static_cast<float>(cameraInitSize);
    pos_ = camerainitPos;
}

void ZoomInAndOut::Start() {
    // ApplyView works out each offset from this resting place, so it has to be read before the
    // stage is first moved.
    if (engine::Transform* stage = canvasToZoom.Get()) stageBase_ = stage->LocalPosition();
}

void ZoomInAndOut::OnDestroy() {
    engine::TweenManager::Current().KillTarget(this);
    // A duplicate destroyed in Awake also gets here and must not clear the reference to the first
    // zoom.
    if (instance.Get() == this) instance = nullptr;
}

const std::vector<CameraZoom>& ZoomInAndOut::ListInUse() const {
    LocalDataManager* data = LocalDataManager::Instance();
    const bool ads = data && data->IsHopscape && data->SaveData().IsAdAllowed();
    return ads ? cameraZoom : cameraZooms2;
}

void ZoomInAndOut::ZoomIn(const std::string& taskName) {
    engine::Log::Info("THE ZOOM IN");
    const std::vector<CameraZoom>& list = ListInUse();
    const CameraZoom* entry = nullptr;
    for (const CameraZoom& zoom : list) {
        if (zoom.taskName == taskName) {
            entry = &zoom;
            break;
        }
    }
    // A category without a close-up leaves the camera and the taps as they are: blocking the taps here
    // would leave the child unable to open any other category.
    if (!entry) return;
    ZoomInBool = true;
    EnableButtons(false);
    auto& tweens = engine::TweenManager::Current();
    // Stops tweens still running from an earlier zoom, which would otherwise pull size and
    // position against the new ones.
    tweens.KillTarget(this);
    tweens.ToProperty(this, &ZoomInAndOut::CameraSize, &ZoomInAndOut::SetCameraSize, entry->size,
                      KidsSaloonTable::kZoom.inSeconds);
    tweens.ToProperty(this, &ZoomInAndOut::CameraPosition, &ZoomInAndOut::SetCameraPosition, entry->pos,
                      KidsSaloonTable::kZoom.inSeconds);
    // A zoom that starts while zoomed gets its own hold.
    if (zoomedIn) CancelInvoke(kZoomOutCall);
    zoomedIn = true;
    ChangeTutorialHandStatus(false);
    // The hold counts from the start of the zoom in: moving until 1 s, still until 4 s, back out
    // by 5 s, and taps accepted again at about 5.5 s.
    Invoke(kZoomOutCall, KidsSaloonTable::kZoom.holdSeconds, [this] { ZoomOut(); });
}

void ZoomInAndOut::ZoomOut() {
    engine::Log::Info("THE ZOOM OUT");
    auto& tweens = engine::TweenManager::Current();
    tweens.ToProperty(this, &ZoomInAndOut::CameraSize, &ZoomInAndOut::SetCameraSize, static_cast<float>(cameraInitSize),
                      KidsSaloonTable::kZoom.outSeconds);
    // Both tweens last equally long, so only this one carries the callback and Settled runs once.
    tweens
        .ToProperty(this, &ZoomInAndOut::CameraPosition, &ZoomInAndOut::SetCameraPosition, camerainitPos,
                    KidsSaloonTable::kZoom.outSeconds)
        .OnComplete([self = engine::Ref<ZoomInAndOut>(this)] {
            if (ZoomInAndOut* zoom = self.Get()) zoom->Settled();
        });
}

void ZoomInAndOut::Settled() {
    // Cleared at once, so a nail item placed now sparkles again, while ZoomInBool holds the taps
    // for another half second.
    zoomedIn = false;
    EnableButtons(true);
    Invoke(kSettleCall, KidsSaloonTable::kZoom.settleSeconds, [this] { ZoomInBool = false; });
    ChangeTutorialHandStatus(true);
}

void ZoomInAndOut::ZoomOutForDone() {
    engine::Log::Info("THE ZOOM OUT for done");
    // The tweens and the waiting zoom out go first, or they would move the camera again after the
    // jump.
    engine::TweenManager::Current().KillTarget(this);
    CancelInvoke(kZoomOutCall);
    SetCameraSize(5.0f);
    SetCameraPosition({0, 0, -10});
}

// The button is switched only outside the tutorial and the hand only during it, so callers can
// call both methods without checking.
void ZoomInAndOut::EnableButtons(bool enable) {
    if (TutorialOn()) return;
    if (engine::GameObject* button = TutorialButton.Get()) button->SetActive(enable);
}

void ZoomInAndOut::ChangeTutorialHandStatus(bool show) {
    if (!TutorialOn()) return;
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(show);
}

void ZoomInAndOut::SetCameraSize(float size) {
    size_ = size;
    ApplyView();
}

void ZoomInAndOut::SetCameraPosition(engine::Vector3 pos) {
    pos_ = pos;
    ApplyView();
}

void ZoomInAndOut::ApplyView() {
    engine::Transform* stage = canvasToZoom.Get();
    // A size of zero or less would give a division by zero or a mirrored stage.
    if (!stage || size_ <= 0) return;
    // What a camera of this size at this place shows of the stage, as the stage's own scale and offset.
    const float scale = static_cast<float>(cameraInitSize) / size_;
    const engine::Vector3 shift{(pos_.x - camerainitPos.x) * kCanvasUnitsPerWorldUnit,
                                (pos_.y - camerainitPos.y) * kCanvasUnitsPerWorldUnit, 0};
    // The stage moves against the camera, and its offset grows with the scale. Example: size 4 at
    // y 1.2, from a resting 5 at y 0, gives scale 1.25 and shift 120, so a stage resting at y 0
    // moves to -150.
    stage->SetLocalScale({scale, scale, 1});
    stage->SetLocalPosition({(stageBase_.x - shift.x) * scale, (stageBase_.y - shift.y) * scale, stageBase_.z});
}
