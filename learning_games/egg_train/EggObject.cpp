/*
 * Turns one egg into a draggable piece. The manager hands it a colour, a spoken clip, a wagon slot
 * and itself as the listener; the drag component's events then lead either to an incorrect-answer
 * sound or to the flight into the wagon. The flight is one tween sequence that moves the egg under
 * the wagon, marks it settled and only then reports to the manager. The slot is fixed in
 * SetTarget, so that has to run before a drag can end in the wagon.
 */
#include "learning_games/egg_train/EggObject.h"

#include <string>

#include "activity_framework/finish_screen/Talker.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "learning_games/egg_train/BoogieObject.h"
#include "learning_games/egg_train/ColorsTable.h"
#include "learning_games/egg_train/EggTrainManager.h"
#include "learning_games/shell/CanvasDrag.h"

namespace {

using Data = ColorsTable;
constexpr float kPupilShift = 5;

}  // namespace

// The direction is chosen when the delay ends, from the sibling index at that moment: index 1
// looks left, 2 looks up, and anything else, 0 included, looks right.
void EggObject::Start() {
    Invoke("EyeAnimation", Data::kEyeDelay, [this] {
        const int position = GetTransform()->GetSiblingIndex() - 1;
        FireEyeTrigger(position == 0 ? anims[0] : position == 1 ? anims[1] : anims[2]);
    });
}

void EggObject::FireEyeTrigger(const char* trigger) {
    // Held as a string so that == compares the text; two plain char pointers would compare
    // addresses.
    const std::string name(trigger);
    const engine::Vector3 look = name == anims[0]   ? engine::Vector3{-kPupilShift, 0, 0}
                                 : name == anims[1] ? engine::Vector3{0, kPupilShift, 0}
                                                    : engine::Vector3{kPupilShift, 0, 0};
    for (const auto& eye : {LeftEye, RightEye}) {
        engine::Transform* pupil =
            eye && eye->GetTransform()->ChildCount() > 0 ? eye->GetTransform()->GetChild(0) : nullptr;
        // The goal is a fixed local position rather than a step, so repeated triggers don't push
        // the pupil further out.
        if (pupil) engine::TransformTweens::LocalMove(pupil, look, 0.3).SetTarget(pupil);
    }
}

void EggObject::SetColor(engine::Color color) {
    if (image) image->SetColor(color);
    currentColor = color;
}

void EggObject::SetAudio(std::shared_ptr<const engine::AudioClip> name) {
    clip = std::move(name);
    // Named by its colour, so a script or a test can pick it.
    if (clip) GetGameObject()->SetName(clip->Name() + kEggSuffix);
}

// Stage 1 picks the wagon's second slot. A stage outside the slots leaves eggPlacePos as it was,
// and a null wagon clears only the target.
void EggObject::SetTarget(BoogieObject* wagon, int stage) {
    targetBoogieObject = wagon;
    if (!wagon) return;
    if (canvasDrag) canvasDrag->targetTransform = wagon->eggDropTransform;
    if (stage >= 0 && stage < int(wagon->eggPlacedTransforms.size())) {
        eggPlacePos = wagon->eggPlacedTransforms[std::size_t(stage)];
    }
}

void EggObject::SetParentManager(EggTrainManager* manager) {
    eggTrainManager = manager;
    // Adding the handlers twice would run the landing twice, hence wired_. Without a canvasDrag it
    // stays false, so a later call can still connect them.
    if (wired_ || !canvasDrag) return;
    wired_ = true;
    engine::Ref<EggObject> self(this);
    canvasDrag->targetReached.Add([self] {
        if (self) self->OnTargetReached();
    });
    canvasDrag->onPointerUp.Add([self] {
        if (self) self->OnReleasedElsewhere();
    });
}

void EggObject::OnReleasedElsewhere() {
    if (auto* talker = Talker::Instance()) talker->PlayRandomInCorrectSound();
}

// The egg turns and shrinks over 0 to 0.5 s, hovers 200 units above the slot by 0.4 s, then drops
// until 0.8 s. The colour is spoken even when the slot or wagon is gone.
void EggObject::OnTargetReached() {
    EggTrainManager* manager = eggTrainManager.Get();
    if (manager && manager->audioSource && clip) manager->audioSource->PlayOneShot(clip);
    engine::Transform* slot = eggPlacePos.Get();
    BoogieObject* wagon = targetBoogieObject.Get();
    if (!slot || !wagon) return;
    engine::Transform* egg = GetTransform();
    const engine::Vector3 at = slot->Position();
    engine::Ref<EggObject> self(this);
    auto sequence = engine::TweenManager::Current().CreateSequence();
    sequence.Insert(0, engine::TransformTweens::Rotate(egg, slot->EulerAngles(), Data::kSettleTurnSeconds))
        .Insert(0, engine::TransformTweens::Scale(egg, settleScale, Data::kSettleTurnSeconds))
        .Insert(0, engine::TransformTweens::Move(egg, {at.x, at.y + Data::kSettleLift, 0}, Data::kSettleMoveSeconds));
    auto drop = engine::TransformTweens::Move(egg, {at.x, at.y, 0}, Data::kSettleMoveSeconds);
    drop.OnStart([self, parent = wagon->eggPlacedParent] {
        if (self && parent) self->GetTransform()->SetParent(parent.Get(), true);
    });
    drop.OnComplete([self] {
        if (!self) return;
        EggObject& me = *self;
        if (EggTrainManager* m = me.eggTrainManager.Get()) {
            m->EmitEffect(EggTrainManager::kBlastTag, me.GetTransform()->Position());
            m->Trigger("Correct");
        }
        if (me.canvasDrag) me.canvasDrag->SetEnabled(false);
        // Must be set before OnEggReachedBoogie, which reads it to decide whether the stage is
        // full.
        me.hasReachedDestination = true;
        if (me.clip) me.GetGameObject()->SetName(me.clip->Name() + kSettledSuffix);
        engine::TweenManager::Current().KillTarget(&me);
        if (EggTrainManager* m = me.eggTrainManager.Get()) m->OnEggReachedBoogie();
    });
    sequence.Insert(Data::kSettleDropAt, drop)
        .OnUpdate([self] {
            if (!self) return;
            engine::Vector3 local = self->GetTransform()->LocalPosition();
            local.z = 0;
            self->GetTransform()->SetLocalPosition(local);
        })
        .SetTarget(this);
}

void EggObject::ResizeEggObject() {
    if (starBurstConfettiSystem) starBurstConfettiSystem->SetActive(true);
    if (image)
        engine::TransformTweens::Scale(image->GetTransform(), 1.0f, Data::kEggGrowSeconds)
            .SetTarget(image->GetTransform());
}
