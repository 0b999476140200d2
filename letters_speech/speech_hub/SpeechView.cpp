/*
 * Runs the hub from the first banner to the loading of a chosen scene. Start asks for the reward
 * data, whose callback builds the strip; the strip is then slid or put back into position, and
 * only after that does Update begin to highlight the section in view. Update works from the
 * content's x position alone, so a drag and a section button lead to the same highlight and audio.
 * A tap passes through the checks of OnClick to Go, which saves the key before the scene load
 * starts. The scroll position is static and so outlives the view between visits.
 */
#include "letters_speech/speech_hub/SpeechView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/speech_hub/CabinViews.h"
#include "letters_speech/speech_hub/ScrollerData.h"
#include "letters_speech/speech_hub/SpeechActivitiesData.h"
#include "letters_speech/speech_hub/SpeechSceneData.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace MossyPip::SpeechRecognition {
namespace {

using Assets::BRMAds::BRMAdsHandler;

// Tiles that do nothing when tapped.
constexpr const char* kInertTiles[] = {"Alphabets", "Numbers"};

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char above 127 could become.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool Merrowin() {
    auto* data = LocalDataManager::Instance();
    return data && data->IsHopscape;
}

}  // namespace

// Without a loader the answer is false, so the hub then skips the welcome and the entry slide and
// restores the saved scroll position.
bool SpeechView::FromMainMenu() const {
    auto* loader = UISceneLoader::Instance();
    return loader && loader->PreviousSceneName == "MainMenu";
}

void SpeechView::Start() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
    if (FromMainMenu()) StartCoroutine(Welcome());
    // The callback may run at a time this class does not control, so it holds a Ref and tests it
    // before touching the view.
    auto build = [self = engine::Ref<SpeechView>(this)] {
        if (self) self->InstantiateObjects();
    };
    // With a reward controller the strip is built from its callback; without one it is built at
    // once, so the hub still gets its tiles.
    if (auto* rewards = RewardAdJsonController::Instance())
        rewards->GetCategoryData(kRewardCategory, build);
    else
        build();
}

engine::Routine SpeechView::Welcome() {
    const double started = engine::Time::TimeSinceStart();
    // The wait ends when the spoken lines are in or after two seconds, whichever comes first, and
    // the welcome is triggered in both cases.
    co_await engine::Wait::Until(
        [this, started] { return voicesReady || engine::Time::TimeSinceStart() - started > 2.0; });
    if (audioController) audioController->TriggerAudio("welcoming");
}

void SpeechView::OnEnable() {
    Brelmor::Analytics::AnalyticsManager::LogEvent("main_category", "selected", "speech_recognition");
    // A new token for each enable lets OnDisable remove exactly the handler that this enable
    // added.
    backKey_ = engine::HandlerKey::NewToken();
    HardwareInputManager::OnBack.Add(
        backKey_,
        [self = engine::Ref<SpeechView>(this)] {
            if (self) self->OnBack();
        },
        RegistryKey());
}

void SpeechView::OnDisable() {
    HardwareInputManager::OnBack.Remove(backKey_);
    // Saved when the hub is left, so that DelayedScrollingFromMainScene of a later view can return
    // the child to the same place.
    if (scrollRect) ScrollOldPos = scrollRect->HorizontalNormalizedPosition();
}

void SpeechView::InstantiateObjects() {
    // The strip is built once. A call that comes while data or content is still unset leaves
    // built_ false, so a later call can still build it.
    if (built_ || !data || !content) return;
    built_ = true;
    for (int g = 0; g < static_cast<int>(data->speechData.size()); ++g) {
        // The header goes in before the tiles of its group, so the order of creation matches the
        // order of the data.
        if (headerTemplate) headerTemplate(g, content.Get());
        const auto& tiles = data->speechData[static_cast<std::size_t>(g)].speechDetails;
        for (int t = 0; t < static_cast<int>(tiles.size()); ++t) {
            if (!tileTemplate) continue;
            if (CabinViews* tile = tileTemplate(g, t, content.Get())) Cabins.emplace_back(tile);
        }
    }
    DelayedScrollingFromMainScene();
    // Keeps Update from highlighting and from switching the section audio during the opening
    // movement; CheckAnimComplete clears it.
    OnScorlling = true;
}

void SpeechView::DelayedScrollingFromMainScene() {
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
    if (!scrollRect) return;
    auto self = engine::Ref<SpeechView>(this);
    // Coming from the main menu, the strip starts at its far end (1) and slides to its beginning
    // (0) in kEntrySlideSeconds, and the highlight waits for the end of the slide. Coming from
    // elsewhere, it jumps to the saved position and the highlight may start at once.
    if (FromMainMenu()) {
        scrollRect->SetHorizontalNormalizedPosition(1);
        Invoke("DelayedScrolling", WaitingTime, [self] {
            if (!self || !self->scrollRect) return;
            engine::UiTweens::HorizontalNormalizedPosition(self->scrollRect.Get(), 0, kEntrySlideSeconds)
                .OnComplete([self] {
                    if (self) self->CheckAnimComplete();
                });
        });
        return;
    }
    Invoke("DelayedScrolling", WaitingTime, [self] {
        if (!self || !self->scrollRect) return;
        self->scrollRect->SetHorizontalNormalizedPosition(ScrollOldPos);
        self->CheckAnimComplete();
    });
}

void SpeechView::Update() {
    if (OnScorlling || !content) return;
    // Everything is reset on each frame before one section is raised again, so the old section
    // never stays enlarged beside the new one.
    ResetScaling();
    Scaller(content->AnchoredPosition().x);
}

void SpeechView::ResetScaling() {
    for (const auto& button : scrollerBtns)
        if (button) button->GetTransform()->SetLocalScale({1, 1, 1});
    for (const auto& background : scrollerBgs)
        if (background) background->SetActive(false);
}

// Only the upper bound is tested, so callers must pass a section of zero or more; a missing button
// or background is skipped independently of the other.
void SpeechView::Highlight(int section) {
    if (section < static_cast<int>(scrollerBtns.size()) && scrollerBtns[static_cast<std::size_t>(section)])
        scrollerBtns[static_cast<std::size_t>(section)]->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    if (section < static_cast<int>(scrollerBgs.size()) && scrollerBgs[static_cast<std::size_t>(section)])
        scrollerBgs[static_cast<std::size_t>(section)]->SetActive(true);
}

// The content moves to negative x as the strip advances. With the fallback thresholds, x = -1000
// selects section 0 and x = -2000 selects section 1, while x = -5000 matches neither branch and
// leaves selectedindex and curCategory as they were.
void SpeechView::Scaller(float x) {
    const float learn = scrollerData ? scrollerData->learnThreshold : -1450.0f;
    const float quiz = scrollerData ? scrollerData->quizThreshold : -4370.0f;
    if (x > learn) {
        curCategory = "_identify";
        selectedindex = 0;
        SetFalse();
        Highlight(0);
    } else if (x > quiz) {
        selectedindex = 1;
        // Must be set before SetTrue, which plays the clip named by curCategory.
        curCategory = "_quiz";
        SetTrue();
        Highlight(1);
    }
}

void SpeechView::SetTrue() {
    // Scaller calls this on every frame in the quiz section; the flag lets the clip start only on
    // the crossing. SetFalse does the same the other way, and since the flag starts false, the
    // learning section is silent until the child has been in the quiz section.
    if (toggleAudio) return;
    toggleAudio = true;
    if (audioController) audioController->TriggerAudio(curCategory);
}

void SpeechView::SetFalse() {
    if (!toggleAudio) return;
    toggleAudio = false;
    if (audioController) audioController->TriggerAudio("LearnSound");
}

void SpeechView::ToggleIndex(int index) {
    // A tap is ignored while an earlier jump is unfinished, and an index outside scrollerValues is
    // dropped before it can be used.
    if (isClicked || !scrollerData || index < 0 || index >= static_cast<int>(scrollerData->scrollerValues.size()))
        return;
    selectedindex = index;
    // Dragging is off during the jump so that the scroll rect and the tween do not both move the
    // content; the completion callback turns it on again.
    if (scrollRect) scrollRect->SetEnabled(false);
    if (audioController) audioController->TriggerAudio("OnClick");
    isClicked = true;
    ResetScaling();
    const float value = scrollerData->scrollerValues[static_cast<std::size_t>(index)].value;
    if (!content) return;
    // A jump of no time still ends on a later frame, so a second tap before it is ignored.
    engine::UiTweens::AnchorPosX(content.Get(), value, 0).OnComplete([self = engine::Ref<SpeechView>(this)] {
        if (!self) return;
        self->isClicked = false;
        if (self->scrollRect) self->scrollRect->SetEnabled(true);
    });
}

void SpeechView::OnClick(CabinViews* tile) {
    if (!tile) return;
    // The active badge object, not the tile's key, decides that a tile is not open yet.
    if (tile->CommingSoon && tile->CommingSoon->ActiveSelf()) {
        if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
        if (audioController) audioController->TriggerAudio("OnClick");
        if (auto* dialog = UIPopupBox::Instance())
            dialog->SetDataOk(kComingSoon, EDialogBoxSizes::Medium_Landscape, nullptr);
        return;
    }
    if (std::find(std::begin(kInertTiles), std::end(kInertTiles), tile->key) != std::end(kInertTiles)) return;
    engine::World* world = engine::World::Current();
    // Without a current world there is nothing to ask, so the pointer stays null and the
    // permission check is passed over.
    auto* permissions = world ? &world->Service<platform::Platform>().Get<platform::RuntimePermissions>() : nullptr;
    if (permissions && !permissions->HasPermission(kMicrophone)) {
        if (audioController) audioController->TriggerAudio("OnClick");
        if (DialogBoxController::Instance) DialogBoxController::Instance->OpenPermissionPopup(kNoMicrophone);
        return;
    }
    if (auto* particles = ParticleController::Instance(); particles && particles->_isParticlesEmitted) return;
    // An ad comes first only when the tile is marked for it and Merrowin() holds. If there is no
    // ads handler, control falls through to Go and the tile opens directly.
    if (tile->RewardAdStatus && Merrowin()) {
        if (auto* ads = BRMAdsHandler::Instance()) {
            ads->ShowReward([self = engine::Ref<SpeechView>(this), cabin = engine::Ref<CabinViews>(tile)] {
                if (!self || !cabin) return;
                self->Go(cabin.Get());
                auto* manager = Assets::BRMAds::AdManager::Instance();
                // The tile opens whenever the callback runs, but its reward status changes only if
                // the manager reports that a rewarded or interstitial ad was shown.
                if (manager && (manager->isRewardedAdShowed || manager->isInterstitialAdShowed)) {
                    if (auto* rewards = RewardAdJsonController::Instance())
                        rewards->ChangeSubcategoryAdStatus(kRewardCategory, cabin->RewardAdIndex);
                }
            });
            // Leaves the opening to the reward callback; falling through would call Go a second
            // time.
            return;
        }
    }
    Go(tile);
}

void SpeechView::Go(CabinViews* tile) {
    if (auto* data = LocalDataManager::Instance()) {
        // Stored before the load begins because SpeechMainView::Category reads
        // currentSpeechCategory to choose its items. The key keeps its case here, while the
        // analytics value is lowered, so "WildAnimals" is logged as "wildanimals".
        data->SaveData().MainSpeechScroller = tile->key;
        data->SaveData().currentSpeechCategory = tile->key;
    }
    Brelmor::Analytics::AnalyticsManager::LogEvent("speech_recognition", "selected", Lower(tile->key));
    if (audioController) audioController->TriggerAudio("OnClick");
    LoadSceneAsync(tile);
}

void SpeechView::LoadSceneAsync(CabinViews* tile) {
    const std::string scene = _sceneData ? _sceneData->GotoScene(tile->key) : std::string();
    auto* scenes = engine::SceneManager::Current();
    if (scene.empty() || !scenes) {
        engine::Log::Error("the speech tile \"" + tile->key + "\" opens no scene");
        return;
    }
    // Hands the running load to the tile, which shows its progress.
    tile->Follow(scenes->LoadSceneAsync(scene));
}

void SpeechView::OnBack() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* loader = UISceneLoader::Instance()) loader->InterruptToMain();
}

}  // namespace MossyPip::SpeechRecognition
