/*
 * Runs the rounds as two coroutines that hand over to each other through callbacks. GeneratePuzzle
 * counts the attempt and deals the pictures and the silhouette; events from the drag and drop
 * scripts then drive play until OnDropSuccess, whose voice callback starts SetIncrementProperties.
 * That one flies the silhouette off and hands round_ a callback that starts GeneratePuzzle again.
 * The same image objects serve round after round, so what a round changes on them (parent, place,
 * scale, alpha, hit testing) has to be put back before the next one is played.
 */
#include "learning_games/shadow_match/MatchItemController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activity_framework/finish_screen/Talker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/shadow_match/PuzzleDragScript.h"
#include "learning_games/shadow_match/PuzzleDropScript.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

engine::Vector3 Anchored(const engine::GameObject* object) {
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    if (!rect) return {};
    const engine::Vector2 at = rect->AnchoredPosition();
    return {at.x, at.y, 0};
}

void SetAnchored(engine::GameObject* object, engine::Vector3 at) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(object)) rect->SetAnchoredPosition({at.x, at.y});
}

}  // namespace

// Null for an index past the row, an empty image slot or a picture without a drag script, so
// callers test only the result.
PuzzleDragScript* MatchItemController::DragOf(std::size_t i) const {
    engine::Image* image = i < matchImages.size() ? matchImages[i].Get() : nullptr;
    return image ? image->GetGameObject()->GetComponent<PuzzleDragScript>() : nullptr;
}

void MatchItemController::Awake() {
    if (matchImages.size() > MatchingData::kRoundSize) matchImages.resize(MatchingData::kRoundSize);
    // The list is static and outlives a controller, so positions left by an earlier one must go
    // before this one adds its own.
    matchImageOriginalPos.clear();
    // An empty slot still records a zero position, which keeps the indices in step with
    // matchImages for SetVisible.
    for (const auto& image : matchImages)
        matchImageOriginalPos.push_back(image ? Anchored(image->GetGameObject()) : engine::Vector3{});
    if (matchDropSpots) matchDropSpotsOriginalPos = Anchored(matchDropSpots->GetGameObject());
    if (shadowData.GetCount() < static_cast<int>(MatchingData::kRoundSize))
        engine::Log::Error("ShadowMatch: the catalogue has " + std::to_string(shadowData.GetCount()) +
                           " items; a round needs four");
    // Must follow the recording above: this call moves the silhouette to onCompletePosition, and
    // that place would otherwise be saved as its home. Starting from alpha 0 also gives the first
    // round something to fade in from.
    SetInvisible(0);
}

void MatchItemController::OnEnable() {
    round_.LogEntry();
    // The intro plays only on arrival from the activity selection, not when the scene is entered
    // from elsewhere.
    auto* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == LearningRound::ActivitySelectionScene())
        Trigger(ShadowMatchTable::kIntroTag);
    // Re-enabling must not double the wiring.
    for (std::size_t i = 0; i < matchImages.size(); ++i) {
        if (PuzzleDragScript* drag = DragOf(i)) {
            drag->OnDropFailure.Remove(this, &MatchItemController::OnDropFailure);
            drag->OnDropFailure.Add(this, &MatchItemController::OnDropFailure);
            drag->OnBeginDragging.Remove(this, &MatchItemController::OnDragScriptEnablesDragging);
            drag->OnBeginDragging.Add(this, &MatchItemController::OnDragScriptEnablesDragging);
            drag->OnTapped.Remove(this, &MatchItemController::OnPictureTapped);
            drag->OnTapped.Add(this, &MatchItemController::OnPictureTapped);
        }
    }
    if (PuzzleDropScript* drop = puzzleDropScript.Get()) {
        drop->OnDropSuccess.Remove(this, &MatchItemController::OnDropSuccess);
        drop->OnDropSuccess.Add(this, &MatchItemController::OnDropSuccess);
    }
    if (questionMark) questionMark->SetActive(false);
    round_.AddBackHandler(this, [this] { OnClickExitButton(); });
    // The first round begins with the scene; routines start once the controller is enabled.
    if (!started_) {
        // Set once and not cleared in OnDisable, so enabling the controller again does not deal a
        // new round over the one in play.
        started_ = true;
        StartCoroutine(GeneratePuzzle());
    }
}

void MatchItemController::OnDisable() { round_.RemoveBackHandler(); }

// Plays the sound for the tag and passes the callback along. Without an audio controller the
// callback runs at once, so a round that waits for a voice still moves on.
void MatchItemController::Trigger(const std::string& tag, std::function<void()> onComplete) {
    if (AudioController* sounds = audController.Get()) {
        sounds->TriggerAudio(tag, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

// Starts a round: counts the attempt and the session, makes the silhouette and the pictures usable
// again after OnDropSuccess switched them off, and deals at the end of the frame.
engine::Routine MatchItemController::GeneratePuzzle() {
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    if (auto* data = LocalDataManager::Instance()) data->SaveData().IncrementCurrentActivitySession();
    if (matchDropSpots) matchDropSpots->GetGameObject()->SetActive(true);
    SetPicturesHitTestable(true);
    co_await engine::Wait::EndOfFrame();
    GenerateRandomPuzzle();
}

void MatchItemController::GenerateRandomPuzzle() {
    const std::vector<ShadowItem> items = GetRandomShadowItems();
    // InstantiateMatchDrops needs at least one item, because its index range ends at size - 1,
    // which would wrap around for an empty list.
    if (items.empty()) return;
    InstantiateMatchImages(items);
    InstantiateMatchDrops(items);
    SetVisible();
    if (questionMark) questionMark->SetActive(true);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
    // The drag that won the previous round turned the blocker on and OnDropSuccess leaves it on,
    // so it is released here, once the new round is dealt.
    if (blockRaycastImage) blockRaycastImage->SetEnabled(false);
}

std::vector<ShadowItem> MatchItemController::GetRandomShadowItems() {
    // With ten items the starts run 0, 4, 8. At 8 only two remain, so the draw is repeated from 0
    // and currPuzzle ends at 4. The four come from everything after the start, not just the next
    // four, so a picture can turn up again in the following round.
    std::vector<ShadowItem> items = shadowData.GetRandomFourShadowItem(currPuzzle, generator_);
    if (items.size() < MatchingData::kRoundSize) {
        currPuzzle = 0;
        items = shadowData.GetRandomFourShadowItem(0, generator_);
    }
    currPuzzle += static_cast<int>(MatchingData::kRoundSize);
    return items;
}

void MatchItemController::InstantiateMatchImages(const std::vector<ShadowItem>& items) {
    // Works on a copy, drawing one item per picture and removing it, so the order in the row is
    // random and no sprite appears twice. Removal goes by sprite, so entries sharing one sprite
    // would all leave together.
    std::vector<ShadowItem> left = items;
    for (std::size_t i = matchImages.size(); i-- > 0;) {
        engine::Image* image = matchImages[i].Get();
        if (!image) continue;
        if (left.empty()) {
            // A catalogue short of four leaves the rest of the row empty.
            image->GetGameObject()->SetActive(false);
            continue;
        }
        std::uniform_int_distribution<std::size_t> pick(0, left.size() - 1);
        const ShadowItem chosen = left[pick(generator_)];
        std::erase_if(left, [&](const ShadowItem& other) { return other.sprite == chosen.sprite; });
        engine::GameObject* picture = image->GetGameObject();
        picture->SetActive(true);
        if (PuzzleDragScript* drag = picture->GetComponent<PuzzleDragScript>()) drag->item = chosen;
        image->SetSprite(chosen.sprite);
        // PuzzleDropScript compares this name with the one InstantiateMatchDrops gives the
        // silhouette; the two must come from the same sprite for a drop to be accepted.
        if (chosen.sprite) picture->SetName(chosen.sprite->Name());
        picture->GetTransform()->SetLocalEulerAngles({});
        if (auto* group = picture->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    }
}

void MatchItemController::InstantiateMatchDrops(const std::vector<ShadowItem>& items) {
    std::uniform_int_distribution<std::size_t> pick(0, items.size() - 1);
    target_ = items[pick(generator_)];
    engine::Image* silhouette = matchDropSpots.Get();
    if (!silhouette) return;
    // An item without a shadow shows its ordinary picture as the target, so the round can still be
    // solved.
    silhouette->SetSprite(target_.shadow ? target_.shadow : target_.sprite);
    if (target_.sprite) silhouette->GetGameObject()->SetName(target_.sprite->Name());
}

// Puts everything back home and fades it in. This undoes both the drop and the fly-off.
void MatchItemController::SetVisible() {
    for (std::size_t i = 0; i < matchImages.size(); ++i) {
        engine::Image* image = matchImages[i].Get();
        if (!image) continue;
        engine::GameObject* picture = image->GetGameObject();
        // The picture matched last round is still a child of the silhouette. It has to return to
        // the common parent before its anchored position is set, since that position is relative
        // to the parent.
        picture->GetTransform()->SetParent(parentTransform.Get(), false);
        if (i < matchImageOriginalPos.size()) SetAnchored(picture, matchImageOriginalPos[i]);
        // z stays 1: a flat scale would leave the picture without an inverse for hit tests.
        picture->GetTransform()->SetLocalScale({1, 1, 1});
        engine::UiTweens::Fade(image, 1, ShadowMatchTable::kFadeInSeconds);
    }
    if (engine::Image* silhouette = matchDropSpots.Get()) {
        SetAnchored(silhouette->GetGameObject(), matchDropSpotsOriginalPos);
        silhouette->GetTransform()->SetLocalEulerAngles({});
        engine::UiTweens::Fade(silhouette, 1, ShadowMatchTable::kFadeInSeconds);
    }
}

// Sends the silhouette to onCompletePosition with a half turn in a random direction and fades it
// and the pictures out. A duration of zero or less applies the end state at once, as Awake needs;
// otherwise tweens do it.
void MatchItemController::SetInvisible(double duration) {
    if (engine::Image* silhouette = matchDropSpots.Get()) {
        engine::Transform* at = silhouette->GetTransform();
        const float turn = std::uniform_int_distribution<int>(0, 1)(generator_) ? 180.0f : -180.0f;
        if (duration <= 0) {
            if (onCompletePosition) at->SetPosition(onCompletePosition->Position());
            at->SetLocalEulerAngles({0, 0, turn});
            silhouette->SetColor(silhouette->GetColor().WithAlpha(0));
        } else {
            if (onCompletePosition) engine::TransformTweens::Move(at, onCompletePosition->Position(), duration);
            // The turn takes twice as long as the move and the fade: with a duration of 0.5 the
            // silhouette has arrived and vanished at 0.5 while the rotation runs until 1.0.
            engine::TransformTweens::LocalRotate(at, {0, 0, turn}, 2 * duration, engine::RotationMode::AsGiven)
                .SetEase(engine::Ease::OutCubic);
            engine::UiTweens::Fade(silhouette, 0, duration);
        }
    }
    for (const auto& ref : matchImages) {
        engine::Image* image = ref.Get();
        if (!image) continue;
        if (duration <= 0)
            image->SetColor(image->GetColor().WithAlpha(0));
        else
            engine::UiTweens::Fade(image, 0, duration);
    }
}

// Works through each picture's CanvasGroup; a picture without one is left as it is.
void MatchItemController::SetPicturesHitTestable(bool on) {
    for (const auto& ref : matchImages) {
        engine::Image* image = ref.Get();
        if (!image) continue;
        if (auto* group = image->GetGameObject()->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(on);
    }
}

void MatchItemController::OnDragScriptEnablesDragging(engine::GameObject* picture) {
    if (picture) {
        const float s = ShadowMatchTable::kDragScale;
        picture->GetTransform()->SetLocalScale({s, s, 1});
    }
    // Stays on for the whole drag. OnDropFailure turns it off after a miss, GenerateRandomPuzzle
    // after a match.
    if (blockRaycastImage) blockRaycastImage->SetEnabled(true);
}

void MatchItemController::OnDropFailure() {
    // About half the misses play the activity's own sound and the others a random line from
    // Talker; without a Talker those stay silent.
    if (std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_) > 0.5f)
        Trigger(ShadowMatchTable::kIncorrectTag);
    else if (auto* talker = Talker::Instance())
        talker->PlayRandomInCorrectSound();
    if (blockRaycastImage) blockRaycastImage->SetEnabled(false);
}

// Called from within PuzzleDropScript::OnDrop, which shows the silhouette again once this returns.
// Hit testing goes off here so that no other picture can be dragged until GeneratePuzzle turns it
// back on.
void MatchItemController::OnDropSuccess(engine::GameObject* picture) {
    if (matchDropSpots) matchDropSpots->GetGameObject()->SetActive(false);
    Trigger(ShadowMatchTable::kCorrectTag);
    SetPicturesHitTestable(false);
    ++itemsMatched;
    if (questionMark) questionMark->SetActive(false);
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementSuccess(1);
    PuzzleDragScript* drag = picture ? picture->GetComponent<PuzzleDragScript>() : nullptr;
    const std::string voice = drag ? drag->item.audioName : std::string();
    // A missing voice or the sound switched off still ends the round.
    Trigger(voice, [self = engine::Ref<MatchItemController>(this)] {
        if (self) self->StartCoroutine(self->SetIncrementProperties());
    });
}

engine::Routine MatchItemController::SetIncrementProperties() {
    // Tweens still running on the pictures, such as the settle move after a drop, are stopped
    // first so that they don't work against the fades that follow.
    for (const auto& ref : matchImages) {
        if (engine::Image* image = ref.Get()) {
            engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(image->GetTransform()));
            engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(image));
        }
    }
    // The matched picture needs no move of its own: the drop made it a child of the silhouette,
    // which carries it along.
    SetInvisible(ShadowMatchTable::kFlyOffSeconds);
    co_await engine::Wait::Seconds(ShadowMatchTable::kAfterFlyOffSeconds);
    Trigger(ShadowMatchTable::kCheerTag);
    // The next round begins only when round_ calls back.
    round_.FinishRound([self = engine::Ref<MatchItemController>(this)] {
        if (self) self->StartCoroutine(self->GeneratePuzzle());
    });
}

void MatchItemController::OnPictureTapped() { Trigger(ShadowMatchTable::kClickTag); }

void MatchItemController::OnClickNextButton() { StartCoroutine(GeneratePuzzle()); }

void MatchItemController::OnClickExitButton() {
    Trigger(ShadowMatchTable::kClickTag);
    round_.Leave();
}
