/*
 * Runs the size sorting from entry to exit as sets of stages. SetObjects builds a set and starts
 * the timed chain SetRoutine, GenerateNewGame, ObjectPopUp, which brings in the baskets and then
 * three copies. Drops come back through OnDropStart and OnObjectSettled; OnObjectReachedTarget
 * then opens the next stage or ends the set, while PlayNextSet skips the rest of a set. The steps
 * share counter (copies fully grown), totalSetItemCount (drops begun in the stage) and the flags
 * by which Update decides when to shake the copies as a hint.
 */
#include "learning_games/size_sorting/SizeSortingManager.h"

#include <algorithm>
#include <utility>

#include "activity_framework/finish_screen/Talker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/shell/CanvasHelper.h"
#include "learning_games/size_sorting/OnOverMouse.h"
#include "learning_games/size_sorting/SizeSoringBoogie.h"
#include "learning_games/size_sorting/SizeSortingTable.h"
#include "learning_games/size_sorting/sizeSortingCategoryObjects.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/UISceneLoader.h"

using Tuning = SizeSortingTable;

namespace {

constexpr const char* kActivitySelection = "ActivitySelection";
constexpr const char* kHintTweenId = "SizeSortingHint";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

SizeSortingManager::SizeSortingManager() : round_(Tuning::kProfile) {}

// usedKinds is left as it is, so a new visit goes on with kinds not yet shown. The background
// click only marks the user as active, which makes Update hold the hint back. Both handlers go in
// under fresh keys, which OnDisable needs to take them out again.
void SizeSortingManager::OnEnable() {
    SetActive(backButton, true);
    if (_audioController) _audioController->TriggerAudio("size");
    DestroyActiveObjects();
    categoryCount = 0;
    currentCatObjects = {};
    catTransforms = {};
    totalCategoryObjects.clear();
    const UISceneLoader* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == kActivitySelection && _audioController)
        _audioController->TriggerAudio("Sorting");
    SetObjects();
    round_.LogEntry();
    const engine::Ref<SizeSortingManager> self(this);
    if (bgClick) {
        bgKey_ = engine::HandlerKey::NewToken();
        bgClick->OnClick().Add(bgKey_, [self] {
            if (self) self->isUserInteracted = true;
        });
    }
    hoverEndKey_ = engine::HandlerKey::NewToken();
    OnOverMouse::OnTargetReached.Add(
        hoverEndKey_,
        [self] {
            if (self) self->ResetBoggies();
        },
        GetGameObject()->RegistryKey());
    round_.RequestBanner();
}

void SizeSortingManager::OnDisable() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    counter = 0;
    HideHand();
    DestroyActiveObjects();
    if (bgClick) bgClick->OnClick().Remove(bgKey_);
    OnOverMouse::OnTargetReached.Remove(hoverEndKey_);
}

// Empties the list of old copies without destroying them, so DestroyActiveObjects must have run
// before. CreateObjects has to come before Kind, which reads the targetData it picks.
void SizeSortingManager::SetObjects() {
    totalCategoryObjects.clear();
    targetObjs = {};
    CURRENT_STAGE = 0;
    isBoogiesSet = true;
    CreateObjects();
    const ObjectDatas* kind = Kind();
    for (const auto& container : boogiesScales) {
        if (!container) continue;
        container->SetActive(false);
        const float s = Tuning::kBasketStartScale;
        container->GetTransform()->SetLocalScale({s, s, s});
    }
    for (const auto& basket : boogies) {
        if (!basket) continue;
        if (kind && basket->image) basket->image->SetSprite(kind->sprite);
        if (kind) basket->clip = kind->clip;
        basket->ShowCategory(categoryCount);
    }
    StartCoroutine(SetRoutine());
}

engine::Routine SizeSortingManager::SetRoutine() {
    co_await engine::Wait::Seconds(Tuning::kBasketsAfter);
    StartCoroutine(BasketPopUp());
    // Counted from the start of BasketPopUp, not from its end, as the two run side by side.
    co_await engine::Wait::Seconds(Tuning::kStageAfter);
    GenerateNewGame(true);
}

engine::Routine SizeSortingManager::BasketPopUp() {
    const int count = static_cast<int>(boogiesScales.size());
    for (int i = 0; i < count; ++i) {
        co_await engine::Wait::Seconds(i == 0 ? Tuning::kFirstBasketWait : Tuning::kNextBasketWait);
        // Baskets appear from the last to the first: with three containers, i = 0, 1, 2 picks 2,
        // 1, 0.
        engine::GameObject* container = boogiesScales[static_cast<std::size_t>(count - 1 - i)].Get();
        if (!container) continue;
        if (_audioController) _audioController->PlayAudioByTag("OnClick");
        if (auto* effects = ParticleController::Instance())
            effects->OnItemPopUp(container->GetTransform()->Position(), {});
        container->SetActive(true);
        engine::TransformTweens::Scale(container->GetTransform(), Tuning::kBasketPopScale, Tuning::kBasketPopSeconds);
    }
}

// Picks a new kind and makes one copy per slot at scale 0, so they stay unseen until ObjectPopUp
// grows them. Copies of earlier stages leave currentCatObjects but stay in totalCategoryObjects,
// so DestroyActiveObjects still reaches them at the end of the set. The prefab must carry a
// sizeSortingCategoryObjects.
void SizeSortingManager::CreateObjects() {
    targetData = TargetData();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* object = prefabObj ? prefabObj->Instantiate(targetTransforms[i].Get()) : nullptr;
        if (!object) continue;
        object->SetActive(true);
        auto* copy = object->GetComponent<sizeSortingCategoryObjects>();
        copy->objectDroppingManager = this;
        currentCatObjects[i] = copy;
        catTransforms[i] = object->GetTransform();
        totalCategoryObjects.emplace_back(object);
        object->GetTransform()->SetLocalScale({0, 0, 0});
    }
}

// Draws at random until it meets a kind not in usedKinds, so a category shows each kind once
// before one returns: with A, B, C and A, C used, only B ends the loop. When all are used the set
// is emptied, and the next pick may repeat the last. Sprite names must differ within a category,
// since it is names that are counted. An empty category gives -1, which Kind turns into nullptr.
int SizeSortingManager::TargetData() {
    const auto& kinds = itemsData[static_cast<std::size_t>(categoryCount)].objectDatas;
    if (kinds.empty()) return -1;
    std::set<std::string>& used = usedKinds[static_cast<std::size_t>(categoryCount)];
    if (used.size() >= kinds.size()) used.clear();
    for (;;) {
        const int pick = engine::Random::Range(0, static_cast<int>(kinds.size()));
        const engine::SpritePtr& sprite = kinds[static_cast<std::size_t>(pick)].sprite;
        const std::string name = sprite ? sprite->Name() : std::to_string(pick);
        if (used.insert(name).second) return pick;
    }
}

const ObjectDatas* SizeSortingManager::Kind() const {
    const auto& kinds = itemsData[static_cast<std::size_t>(categoryCount)].objectDatas;
    if (targetData < 0 || targetData >= static_cast<int>(kinds.size())) return nullptr;
    return &kinds[static_cast<std::size_t>(targetData)];
}

SizeSoringBoogie* SizeSortingManager::BasketOf(int size) const {
    for (const auto& basket : boogies)
        if (basket && static_cast<int>(basket->currentObjectCat) == size) return basket.Get();
    return nullptr;
}

// Keys 0.7, 0.2 and 0.5 for the codes 3, 7, 9 give 7, 9, 3. The result is written back to the
// category, so the next stage shuffles this order. Only a set's first stage passes withHand as
// true.
void SizeSortingManager::GenerateNewGame(bool withHand) {
    // Each code takes a fresh random key; the codes are sorted by it.
    std::vector<int>& codes = itemsData[static_cast<std::size_t>(categoryCount)].randomPos;
    std::vector<std::pair<float, int>> keyed;
    for (int code : codes) keyed.emplace_back(engine::Random::Value(), code);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = keyed[i].second;

    const ObjectDatas* kind = Kind();
    for (int i = 0; i < 3; ++i) {
        sizeSortingCategoryObjects* copy = currentCatObjects[i].Get();
        if (!copy) continue;
        if (kind && copy->GetTransform()->ChildCount() > 0) {
            if (auto* picture = copy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>())
                picture->SetSprite(kind->sprite);
        }
        copy->currentObjectCat = Tuning::SizeOfCode(codes[static_cast<std::size_t>(i) % codes.size()]);
        SetTarget(*copy);
        copy->GetTransform()->SetSiblingIndex(i);
        // Filed by size, not by slot: codes 7, 9, 3 put the copy of slot 0 at index 1, slot 1 at 2
        // and slot 2 at 0. ObjectPopUp walks this array and so names the sizes from small to big.
        targetObjs[static_cast<std::size_t>(copy->currentObjectCat)] = copy;
    }
    StartCoroutine(ObjectPopUp());
    // Until this fires, IsStartedAnim, set at a stage change, keeps Update from hinting at copies
    // that have just come in.
    Invoke("ClearStartedAnim", Tuning::kAnimFlagClearAfter, [this] { IsStartedAnim = false; });
    if (!withHand) return;
    HideHand();
    Invoke("ShowHand", Tuning::kHandAfter, [this] { ShowHand(); });
}

void SizeSortingManager::SetTarget(sizeSortingCategoryObjects& copy) {
    SizeSoringBoogie* basket = BasketOf(static_cast<int>(copy.currentObjectCat));
    if (!basket) return;
    copy.boogie = basket;
    const float range = Tuning::Range(categoryCount, copy.currentObjectCat);
    basket->Range = range;
    if (CanvasDrag* drag = copy.canvasDrag.Get()) {
        drag->targetTransform = basket->objectDropPos;
        drag->range = range;
    }
    const auto stage = static_cast<std::size_t>(CURRENT_STAGE);
    // Each stage has its own resting slot in the basket; a stage past the list falls back to the
    // drop point.
    copy.placePos =
        stage < basket->objectPlacedTransforms.size() ? basket->objectPlacedTransforms[stage] : basket->objectDropPos;
    if (CanvasHelper* hand = helper.Get()) {
        // Each copy overwrites the one before, so the hand ends up showing the last one linked, in
        // slot order.
        hand->currentTransform = copy.GetTransform();
        hand->targetTransform = basket->objectPlacedParent;
    }
}

engine::Routine SizeSortingManager::ObjectPopUp() {
    co_await engine::Wait::Seconds(Tuning::kFirstCopyWait);
    for (int size = 0; size < 3; ++size) {
        if (size > 0) co_await engine::Wait::Seconds(Tuning::kNextCopyWait);
        sizeSortingCategoryObjects* copy = targetObjs[static_cast<std::size_t>(size)].Get();
        if (!copy) continue;
        if (_audioController) {
            _audioController->TriggerAudio(SizeTag(copy->currentObjectCat));
            // Laid over the size's word, not cutting it.
            _audioController->PlayAudioByTag("OnClick");
        }
        if (auto* effects = ParticleController::Instance()) effects->OnItemPopUp(copy->GetTransform()->Position(), {});
        const engine::Ref<SizeSortingManager> self(this);
        engine::TransformTweens::Scale(copy->GetTransform(), copy->BaseScale(), Tuning::kCopyGrowSeconds)
            .OnComplete([self] {
                // Counted only when the growth is finished, so the hint, which waits for counter
                // to pass 2, does not shake a copy that is still growing.
                if (self) ++self->counter;
            });
    }
    co_await engine::Wait::Seconds(Tuning::kNextButtonAfter);
    isNextButtonClickedEnable = true;
    SetActive(nextButton, true);
}

void SizeSortingManager::ShowHand() {
    if (hasShownBefore || !helper) return;
    hasShownBefore = true;
    helper->GetGameObject()->SetActive(true);
    helper->ShowHelper(true);
}

void SizeSortingManager::HideHand() {
    if (helper) helper->GetGameObject()->SetActive(false);
}

void SizeSortingManager::BlockNextButtonForARelease() {
    IsReachedBasket = true;
    // A second release within the block restarts the full time; without the cancel the first timer
    // would end it early. IsReachedBasket also keeps the baskets from swelling in OnOverMouse.
    CancelInvoke("ClearReachedBasket");
    Invoke("ClearReachedBasket", Tuning::kReleaseBlockSeconds, [this] { IsReachedBasket = false; });
}

// The third drop of a stage zeroes counter, which holds back hints and hover swelling until new
// copies have grown. An earlier drop clears IsStartedAnim, so a hint can follow for the copies
// left.
void SizeSortingManager::OnDropStart() {
    isUserInteracted = true;
    ++totalSetItemCount;
    if (totalSetItemCount > 2) {
        counter = 0;
    } else {
        IsStartedAnim = false;
    }
    HideHand();
}

void SizeSortingManager::OnObjectSettled() {
    Invoke("OnObjectReachedTarget", Tuning::kStageCheckAfter, [this] { OnObjectReachedTarget(); });
}

bool SizeSortingManager::HasReachedDestination(int index) const {
    const auto* copy = index >= 0 && index < 3 ? currentCatObjects[static_cast<std::size_t>(index)].Get() : nullptr;
    return copy && copy->hasReachedDestination;
}

void SizeSortingManager::OnObjectReachedTarget() {
    if (totalSetItemCount > 2) counter = 0;
    const bool allSettled = HasReachedDestination(0) && HasReachedDestination(1) && HasReachedDestination(2);
    if (!allSettled || totalSetItemCount <= 2) return;
    // Each settled copy schedules this check. Zeroing the count makes checks still pending return
    // above; at the last stage, where the settled copies stay current, that keeps OnFinish from
    // being scheduled twice.
    totalSetItemCount = 0;
    if (CURRENT_STAGE++ == Tuning::TOTAL_STAGES - 1) {
        CURRENT_STAGE = 0;
        SetActive(backButton, false);
        SetActive(nextButton, false);
        Invoke("OnFinish", Tuning::kFinishAfter, [this] { OnFinish(); });
    } else {
        targetObjs = {};
        CreateObjects();
        GenerateNewGame(false);
    }
    isUserInteracted = true;
    IsStartedAnim = true;
}

void SizeSortingManager::OnFinish() {
    StopAudios();
    // Both flags are cleared before either wait begins, since without an audio controller cheered
    // runs at once. Whichever callback comes second starts the set; the old copies are gone by
    // then, because FinishRound's callback destroys them before it sets its flag.
    cheerDone_ = interstitialDone_ = false;
    const engine::Ref<SizeSortingManager> self(this);
    round_.FinishRound([self] {
        if (!self) return;
        self->DestroyActiveObjects();
        self->categoryCount = self->GetCategoryCount();
        self->interstitialDone_ = true;
        self->StartNextSetWhenReady();
    });
    const auto cheered = [self] {
        if (!self) return;
        SetActive(self->backButton, true);
        self->cheerDone_ = true;
        self->StartNextSetWhenReady();
    };
    if (_audioController) {
        _audioController->TriggerAudio("Cheer", cheered);
    } else {
        cheered();
    }
}

void SizeSortingManager::StartNextSetWhenReady() {
    if (!cheerDone_ || !interstitialDone_) return;
    cheerDone_ = interstitialDone_ = false;
    SetObjects();
}

void SizeSortingManager::PlayNextSet() {
    if (!isNextButtonClickedEnable || IsReachedBasket) return;
    isNextButtonClickedEnable = false;
    // What is still timed for the skipped set must end before SetObjects, or its coroutines and
    // delayed calls would act on the new one. Cancelling ClearReachedBasket as well leaves nothing
    // stuck, since the guard above has found IsReachedBasket false.
    StopAllCoroutines();
    CancelInvoke();
    StopAudios();
    SetActive(nextButton, false);
    categoryCount = GetCategoryCount();
    // A copy settled in the skipped set must not count towards the new set's first stage, and the
    // hint's pause that was cut short above must not keep the hint off for the rest of the visit.
    totalSetItemCount = 0;
    StopAnimationCalled = false;
    DestroyActiveObjects();
    SetObjects();
}

void SizeSortingManager::StopAudios() {
    if (Talker::HasInstance()) Talker::Instance()->StopAudio();
    if (_audioController) _audioController->StopAudio();
}

// Scales go by position, so boogies must stand in the order of kBasketScale; baskets beyond its
// end keep their scale.
void SizeSortingManager::ResetBoggies() {
    for (std::size_t i = 0; i < boogies.size() && i < Tuning::kBasketScale.size(); ++i) {
        if (!boogies[i]) continue;
        const float s = Tuning::kBasketScale[i];
        boogies[i]->GetTransform()->SetLocalScale({s, s, s});
    }
}

void SizeSortingManager::DestroyActiveObjects() {
    for (const auto& object : totalCategoryObjects)
        if (object) engine::Object::Destroy(object.Get());
    totalCategoryObjects.clear();
    for (const auto& container : boogiesScales) SetActive(container, false);
}

void SizeSortingManager::ResetProperties() {
    if (totalSetItemCount > 2) counter = 0;
}

void SizeSortingManager::Update() {
    if (!isNextButtonClickedEnable) return;
    if (isUserInteracted && !StopAnimationCalled) {
        // Works as a latch: a touch starts one pause of kHintStopFor, and further touches within
        // it do not extend it.
        StopAnimationCalled = true;
        Invoke("StopHint", Tuning::kHintStopFor, [this] {
            StopAnimationCalled = false;
            isUserInteracted = false;
        });
        if (counter >= 3) {
            // Only the hint's shakes stop: a copy on its way into a basket keeps its own tweens.
            engine::TweenManager::Current().Kill(kHintTweenId);
            for (const auto& copy : currentCatObjects) {
                if (!copy || copy->hasReachedDestination || copy->IsSettling()) continue;
                // A shake cut short leaves the scale wherever it was, so it is put back.
                copy->SetScale(copy->BaseScale());
            }
            IsStartedAnim = false;
            // Killing the tweens does not end the coroutine, which would go on to shake the next
            // copy.
            if (AnimationStatusRef) StopCoroutine(AnimationStatusRef);
            AnimationStatusRef = {};
        }
    }
    if (!isUserInteracted && !IsStartedAnim && counter > 2) AnimationStatusRef = StartCoroutine(Hint());
}

// Shakes the waiting copies one after another; settled or settling ones take no time.
// IsStartedAnim stays true through the shakes and the closing pause, so Update does not start a
// second round meanwhile.
engine::Routine SizeSortingManager::Hint() {
    IsStartedAnim = true;
    for (const auto& copy : currentCatObjects) {
        if (!copy || copy->hasReachedDestination || copy->IsSettling()) continue;
        engine::TransformTweens::ShakeScale(copy->GetTransform(), Tuning::kShakeSeconds, Tuning::kShakeStrength,
                                            Tuning::kShakeVibrato, Tuning::kShakeRandomness, true)
            .SetId(kHintTweenId);
        co_await engine::Wait::Seconds(Tuning::kShakeSeconds);
    }
    co_await engine::Wait::Seconds(Tuning::kHintPause);
    IsStartedAnim = false;
}
