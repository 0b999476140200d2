/*
 * Runs the scratching rounds. LoadNewImage starts one: it picks the picture, resets the card and
 * progress, and lets input back in a frame later. Erasing past the threshold sets
 * hasReachedThreshold, and FixedUpdate then calls OnComplete once the finger has rested; the
 * progress component's completion event can call it too. OnComplete records the picture,
 * celebrates, and leads through NextAfterInterstitial to LoadNextImage. OnLoadedFromfinish decides
 * whether LoadNewImage reads its argument as a picture index or as an arrow, so it must be right
 * before each call.
 */
#include "learning_games/scratch/ScratchingActivityManager.h"

#include <algorithm>

#include "activity_framework/finish_screen/FinishUI.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/scratch/EraseProgress.h"
#include "learning_games/scratch/ScratchCard.h"
#include "learning_games/scratch/ScratchingActData.h"
#include "learning_games/scratch/ScratchingActivityTable.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

constexpr double kPanelFade = 0.2;

}  // namespace

// From the last of 5 pictures, next gives 5 % 5 = 0. Previous from picture 0 gives 1, not 4, and
// with a single picture that 1 wraps back to 0. The early return keeps a count of zero out of the
// modulo, which would divide by it.
int ScratchingActivityManager::ArrowTarget(int argument, int current, int count) {
    if (count <= 0) return 0;
    int target = current + 1;
    if (argument == ScratchingActivityTable::kPreviousArrow) target = current - 1 < 0 ? current + 1 : current - 1;
    return ((target % count) + count) % count;
}

std::string ScratchingActivityManager::ScratchedKey(int index) {
    return std::to_string(index) + ScratchingActivityTable::kScratchedSuffix;
}

// The smaller of the two lists, so an index below it is valid for ScratchingBookPages; whether a
// picture carries that index is checked in Start. It is 0 without data or Config.
int ScratchingActivityManager::Count() const {
    const int pictures = data ? data->ImagesCount() : 0;
    const int pages = Config ? static_cast<int>(Config->ScratchingBookPages.size()) : 0;
    return std::min(pictures, pages);
}

// Compares the stored values, not the keys, so any entry whose value is this index counts. Without
// a data manager nothing counts as scratched.
bool ScratchingActivityManager::IsScratched(int index) const {
    if (!LocalDataManager::HasInstance()) return false;
    const auto& scratched = LocalDataManager::Instance()->SaveData().scatchedImages;
    return std::any_of(scratched.begin(), scratched.end(),
                       [index](const auto& entry) { return entry.second == index; });
}

bool ScratchingActivityManager::AllScratched() const {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (!IsScratched(i)) return false;
    }
    return count > 0;
}

void ScratchingActivityManager::OnEnable() {
    round_.LogEntry();
    auto* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == LearningRound::ActivitySelectionScene() && AudController)
        AudController->TriggerAudio(ScratchingActivityTable::kIntroTag);
    // Every finger counts while the scene is up.
    if (auto* application = engine::Application::Current()) application->SetMultiTouchEnabled(true);
    round_.AddBackHandler(this, [self = engine::Ref<ScratchingActivityManager>(this)] {
        if (self) self->MainMenu();
    });
    if (eraseProgress) {
        eraseProgress->OnProgress.Add(this, &ScratchingActivityManager::OnThresholdReached);
        eraseProgress->OnCompleted.Add(this, &ScratchingActivityManager::OnComplete);
    }
    round_.RequestBanner();
}

// Undoes the registrations of OnEnable, so that enabling again does not subscribe the same
// handlers twice.
void ScratchingActivityManager::OnDisable() {
    round_.RemoveBackHandler();
    if (auto* application = engine::Application::Current()) application->SetMultiTouchEnabled(false);
    if (eraseProgress) {
        eraseProgress->OnProgress.Remove(this, &ScratchingActivityManager::OnThresholdReached);
        eraseProgress->OnCompleted.Remove(this, &ScratchingActivityManager::OnComplete);
    }
}

void ScratchingActivityManager::LeaveBroken(const std::string& why) {
    if (!why.empty()) engine::Log::Error("Scratching: " + why + "; back to the activity selection");
    if (auto* loader = UISceneLoader::Instance()) {
        loader->DelayStopLoader();
        loader->LoadScene(LearningRound::ActivitySelectionScene(), false);
    }
}

void ScratchingActivityManager::Start() {
    if (scratchCard) scratchCard->SetInputEnabled(false);
    // A missing catalogue has been logged by its reader.
    if (!Config) return LeaveBroken("");
    if (Count() == 0) return LeaveBroken("no picture to scratch");
    // Pictures are looked up by index and the list may have gaps. With 5 pages and no picture for
    // page 2, the list holds 0, 1, 3 and 4, Count is 4, and the loop stops at 2. If only page 4
    // lacks one, 0 to 3 pass and the scene runs with four.
    for (int i = 0; i < Count(); ++i) {
        if (!data->GetScratchingImage(i)) return LeaveBroken("no picture " + std::to_string(i));
    }
    const int pictures = data->ImagesCount();
    if (pictures != static_cast<int>(Config->ScratchingBookPages.size())) {
        engine::Log::Error("Scratching: " + std::to_string(pictures) + " pictures but " +
                           std::to_string(Config->ScratchingBookPages.size()) +
                           " catalogue pages; the extra ones are left out");
    }
    // Makes the 0 below a picture index; otherwise it would be taken as an arrow argument.
    OnLoadedFromfinish = true;
    LoadNewImage(0);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
    Invoke("DisableLoader", ScratchingActivityTable::kLoaderDelay, [this] { DisableLoader(); });
}

void ScratchingActivityManager::DisableLoader() {
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void ScratchingActivityManager::ShowPicture(int index) {
    if (Buffer1 && data) {
        Buffer1->SetSprite(data->GetScratchingImage(index));
        Buffer1->SetNativeSize();
    }
}

void ScratchingActivityManager::LoadNewImage(int index) {
    const int count = Count();
    if (count == 0) return;
    // Only an automatic load skips scratched pictures; an arrow may land on one and show it
    // uncovered. currentImageIndex is not changed here, so SearchNextImage can still step on from
    // the old picture.
    if (OnLoadedFromfinish && index >= 0 && index < count && IsScratched(index)) {
        ShowPicture(index);
        SearchNextImage(index);
        return;
    }
    // ArrowTarget works from the old currentImageIndex, so it must run before that is overwritten
    // below. An index is clamped instead: 7 of 5 becomes 4.
    const int target =
        OnLoadedFromfinish ? std::clamp(index, 0, count - 1) : ArrowTarget(index, currentImageIndex, count);
    ShowPicture(target);
    currentBookPage = Config->ScratchingBookPages[target];
    currentImageIndex = target;
    OnLoadedFromfinish = false;
    completed_ = false;
    PerformanceManager::Instance()->IncrementAttempts(1);
    LocalDataManager::Instance()->SaveData().IncrementCurrentActivitySession();
    for (auto& arrow : Arrows) {
        if (arrow) arrow->SetActive(false);
    }
    TogglePrevAndNextUI();
    DisplayCanvas();
    // Clears the erased cells and the threshold flag but keeps the record. A flag left set could
    // let FixedUpdate complete the new picture before it was touched.
    Reset(false);
    if (ScratchCard* card = scratchCard.Get()) {
        if (IsScratched(target)) {
            // Already free: shown uncovered, and it cannot complete again until it is reset.
            card->SetCoverVisible(false);
            if (eraseProgress) eraseProgress->ResetProgress(true);
        } else {
            card->SetCoverVisible(true);
            if (eraseProgress) eraseProgress->ResetProgress(false);
            SetTextureRandomly();
        }
    }
    ToggleParticleSystem(false);
    if (ScratchCard* card = scratchCard.Get()) {
        card->SetEffectsStatus(false, true);
        card->SetInputEnabled(false);
    }
    // Arrows and input come back one frame later. The coroutine takes the Ref as a parameter,
    // which is copied into its frame; a capture would live in the temporary lambda and be gone
    // when the coroutine resumes.
    StartCoroutine([](engine::Ref<ScratchingActivityManager> self) -> engine::Routine {
        co_await engine::Wait::NextFrame();
        if (!self) co_return;
        for (auto& arrow : self->Arrows) {
            if (arrow) arrow->SetActive(true);
        }
        if (self->scratchCard) self->scratchCard->SetInputEnabled(true);
    }(this));
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

// Runs while OnLoadedFromfinish is still true, so the number handed back to LoadNewImage is read
// as a picture index. That picture is unscratched, so the call starts a round instead of returning
// here.
void ScratchingActivityManager::SearchNextImage(int from) {
    const int count = Count();
    if (count == 0) return;
    int r = count == 1 ? from : engine::Random::Range(0, count);
    // Random draws find a free picture; a bound keeps a broken generator from spinning forever.
    for (int draws = 0; draws < 64 * count; ++draws) {
        if (!IsScratched(r)) return LoadNewImage(r);
        const auto& scratched = LocalDataManager::Instance()->SaveData().scatchedImages;
        engine::Log::AppInfo("Count :: " + std::to_string(count) + " " + std::to_string(scratched.Size()));
        if (AllScratched()) {
            engine::Log::AppInfo("Length maths here and completed all the scrating images  ::");
            // With nothing left to pick, it moves on as the next arrow does. OnClickLeftOrRight
            // clears OnLoadedFromfinish, so the scratched picture is shown uncovered; with the
            // flag still set, LoadNewImage would come back here again and again.
            return OnClickLeftOrRight(ScratchingActivityTable::kNextArrow);
        }
        r = engine::Random::Range(0, count);
    }
    for (int i = 0; i < count; ++i) {
        if (!IsScratched(i)) return LoadNewImage(i);
    }
}

void ScratchingActivityManager::OnClickLeftOrRight(int index) {
    round_.NextAfterInterstitial(
        [self = engine::Ref<ScratchingActivityManager>(this), index] {
            if (!self) return;
            self->OnLoadedFromfinish = false;
            self->LoadNewImage(index);
        },
        false);
}

// With clean true the picture is also taken out of the record and covered again, so it can be
// completed once more. LoadNewImage passes false because it needs only an empty card.
void ScratchingActivityManager::Reset(bool clean) {
    hasReachedThreshold = false;
    if (ScratchCard* card = scratchCard.Get()) card->ResetCard();
    if (!clean) return;
    LocalDataManager::Instance()->SaveData().scatchedImages.Remove(ScratchedKey(currentImageIndex));
    Save();
    completed_ = false;
    if (ScratchCard* card = scratchCard.Get()) card->SetCoverVisible(true);
    if (eraseProgress) eraseProgress->ResetProgress(false);
}

// Progress equal to the threshold is not enough, and the flag makes this act once until Reset.
// Completion itself waits for the idle check in FixedUpdate.
void ScratchingActivityManager::OnThresholdReached(float progress) {
    if (progress <= ScratchingActivityTable::kCompletedThreshold || hasReachedThreshold) return;
    hasReachedThreshold = true;
    TogglePrevAndNextUI();
}

void ScratchingActivityManager::FixedUpdate() {
    ScratchCard* card = scratchCard.Get();
    if (hasReachedThreshold && card && card->IsInputIdle(ScratchingActivityTable::kDelayTime))
        OnComplete(eraseProgress ? eraseProgress->Progress() : 1.0f);
}

// Both the idle check and the progress event can call this, so completed_ makes success, sound and
// celebration happen once per round. The picture is saved before the delays start, so the record
// does not depend on the celebration running to its end.
void ScratchingActivityManager::OnComplete(float /*progress*/) {
    if (completed_) return;
    completed_ = true;
    ToggleParticleSystem(false);
    if (ScratchCard* card = scratchCard.Get()) {
        card->SetScratching(false);
        card->SetInputEnabled(false);
    }
    canGoBack = false;
    PerformanceManager::Instance()->IncrementSuccess(1);
    if (scratchCard) scratchCard->SetEffectsStatus(false, true);
    if (AudController && currentBookPage) AudController->PlayAudioByTag(currentBookPage->Audio);
    auto& scratched = LocalDataManager::Instance()->SaveData().scatchedImages;
    const std::string key = ScratchedKey(currentImageIndex);
    if (!scratched.Find(key)) scratched.Set(key, currentImageIndex);
    Save();
    if (scratchCard) scratchCard->SetCoverVisible(false);
    hasReachedThreshold = false;
    ToggleControllersStatus(false);
    // The two waits add up, since the second Invoke is started inside the first: the next round is
    // requested kCheerDelay plus kInterstitialDelay after completion.
    Invoke("Celebrate", ScratchingActivityTable::kCheerDelay, [this] {
        if (AudController) AudController->TriggerAudio(ScratchingActivityTable::kCheerTag);
        if (FinishUI* finish = FinishUI::Instance()) finish->ShowFinishStars(nullptr, false, FinishUI::kMaxStars);
        // Independently of the finish screen, which has no continuation here.
        Invoke("NextRound", ScratchingActivityTable::kInterstitialDelay, [this] {
            round_.NextAfterInterstitial(
                [self = engine::Ref<ScratchingActivityManager>(this)] {
                    if (self) self->LoadNextImage();
                },
                true);
        });
    });
}

// After index 2 of 5 it tries 3; after 4 it stays on 4. That one was just recorded, so
// LoadNewImage passes on to SearchNextImage, which draws a free picture at random.
void ScratchingActivityManager::LoadNextImage() {
    OnLoadedFromfinish = true;
    ToggleControllersStatus(true);
    canGoBack = true;
    const int count = Count();
    const int target = currentImageIndex + 1 < count ? currentImageIndex + 1 : currentImageIndex;
    LoadNewImage(target);
}

void ScratchingActivityManager::Save() {
    if (!LocalDataManager::Instance()->Save()) engine::Log::Error("Scratching: the scratched pictures were not saved");
}

void ScratchingActivityManager::MainMenu() {
    if (!canGoBack) return;
    if (AudController) AudController->TriggerAudio(ScratchingActivityTable::kClickTag);
    round_.Leave();
}

// A request to show is dropped for a picture already in the record, so rubbing an uncovered one
// gives no sparkles.
void ScratchingActivityManager::ToggleParticleSystem(bool show) {
    if (engine::GameObject* sparkles = particleSystem.Get())
        sparkles->SetActive(show && !IsScratched(currentImageIndex));
}

void ScratchingActivityManager::MoveParticleSystem(engine::Vector3 point) {
    if (IsScratched(currentImageIndex)) return;
    if (engine::GameObject* sparkles = particleSystem.Get()) sparkles->GetTransform()->SetPosition(point);
}

engine::SpritePtr ScratchingActivityManager::GetRandomTopImage() const {
    if (!data || data->ScratchSpritesCount() == 0) return nullptr;
    return data->scratchSprites[engine::Random::Range(0, data->ScratchSpritesCount())];
}

void ScratchingActivityManager::SetTextureRandomly() {
    if (ScratchCard* card = scratchCard.Get()) card->SetCover(GetRandomTopImage());
}

// The arrows stop at the ends: of 5 pictures, 0 disables previous and 4 disables next. The wrap in
// ArrowTarget therefore serves the automatic next from SearchNextImage. currentImageIndex must be
// up to date before this is called.
void ScratchingActivityManager::TogglePrevAndNextUI() {
    const int count = Count();
    const int current = currentImageIndex;
    if (ArrowPrev) ArrowPrev->SetInteractable(current > 0 && current <= count - 1);
    if (ArrowNext) ArrowNext->SetInteractable(current >= 0 && current < count - 1);
    if (ResetButton) ResetButton->SetInteractable(current >= 0 && current <= count - 1);
}

void ScratchingActivityManager::TogglePrevNext(bool show) {
    if (ArrowPrev) ArrowPrev->GetGameObject()->SetActive(show);
    if (ArrowNext) ArrowNext->GetGameObject()->SetActive(show);
}

// OnComplete hides these objects and LoadNextImage brings them back, which keeps the buttons away
// during the celebration.
void ScratchingActivityManager::ToggleControllersStatus(bool show) {
    for (auto& object : ControllerObjects) {
        if (object) object->SetActive(show);
    }
}

void ScratchingActivityManager::DisplayCanvas() {
    if (!Buffer1) return;
    Buffer1->GetGameObject()->SetActive(true);
    if (auto* group = Buffer1->GetGameObject()->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::UiTweens::Fade(group, 1, kPanelFade);
    }
}
