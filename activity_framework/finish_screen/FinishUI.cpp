/*
 * Plays one reusable panel through repeated shows. A show cancels the previous sequence and
 * pending fanfare, passes the continuation on, resets the visuals and builds a tween sequence that
 * ends either in Close or in buttons waiting for a tap. Each continuation is wrapped with its
 * scene and a serial number, and both are compared again when it is about to run. A scene load
 * resets the panel and hides it.
 */
#include "activity_framework/finish_screen/FinishUI.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/EScenes.h"

namespace {

// Shared by Invoke and the CancelInvoke calls; if the names differed, a replaced show's fanfare
// would still sound.
constexpr const char* kFanfareInvoke = "PlayFanfare";

// Scenes are matched by the enumerator's description text, so that text has to equal the scene's
// name.
std::string SceneName(EScenes scene) { return EnumeratorExtensions::GetDescription(scene); }

// The scenes whose own voice has just praised the child: the panel only adds the fanfare.
bool SpeaksItsOwnPraise(const std::string& scene) {
    return scene == SceneName(EScenes::PuzzleActivity) || scene == SceneName(EScenes::FeedAnimal) ||
           scene == SceneName(EScenes::SizeSorting);
}

bool SoundOn() { return AudioController::IsLayerOn(AudioController::EAudioLayer::Sound); }

engine::Scene ActiveScene() {
    auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->GetActiveScene() : engine::Scene{};
}

// The continuation runs only while the scene that asked is still the active one, and only for the latest show:
// a show that replaced it would otherwise move the game on twice.
std::function<void()> BoundToScene(std::function<void()> onOk, engine::Ref<FinishUI> panel, std::uint64_t show) {
    // Nothing in, nothing out: callers can still test the result for something to run.
    if (!onOk) return {};
    // The scene is captured at the show and compared at the call. A continuation bound as show 1
    // is dropped once ShowSerial() returns 2. If the panel itself is gone, only the scene decides.
    return [scene = ActiveScene(), onOk = std::move(onOk), panel, show] {
        if (ActiveScene() != scene) {
            engine::Log::AppInfo("finish continuation dropped: the scene \"" + scene.Name() + "\" was left");
        } else if (panel && panel->ShowSerial() != show) {
            engine::Log::AppInfo("finish continuation dropped: a later finish screen replaced its own");
        } else {
            onOk();
        }
    };
}

}  // namespace

void FinishUI::Awake() {
    if (!GetTransform()->Parent()) engine::Object::DontDestroyOnLoad(GetGameObject());
    OverlaySingleton<FinishUI>::Awake();
    if (auto* scenes = engine::SceneManager::Current()) scenes->SceneLoaded().Add(this, &FinishUI::OnSceneLoaded);
    if (auto* banner = FinishBanner.Get()) {
        if (auto* rect = engine::RectTransform::Of(banner->GetGameObject())) {
            // Read before any show moves the banner. A show cut off during the drop leaves it out
            // of place, and the next one starts again from this value.
            bannerHome_ = rect->AnchoredPosition();
            bannerHomeKnown_ = true;
        }
    }
    Initialize();
}

void FinishUI::OnDestroy() {
    // Pairs with the Add in Awake, so the event keeps no handler for a destroyed panel.
    if (auto* scenes = engine::SceneManager::Current()) scenes->SceneLoaded().Remove(this, &FinishUI::OnSceneLoaded);
    OverlaySingleton<FinishUI>::OnDestroy();
}

void FinishUI::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) { RefreshFinishUI(); }

engine::CanvasGroup* FinishUI::OkGroup() const {
    return OkButton ? OkButton->GetGameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Button* FinishUI::PanelButton() const {
    return PanelCanvasGroup ? PanelCanvasGroup->GetGameObject()->GetComponent<engine::Button>() : nullptr;
}

// Puts the animated parts back to their starting look: transparent, stars at scale zero, button
// and panel not interactable. It runs on waking, at each show and at each scene load, so it has to
// be repeatable and tolerate unset refs.
void FinishUI::Initialize() {
    if (auto* group = OkGroup()) group->SetAlpha(0);
    if (auto* ok = OkButton.Get()) ok->SetInteractable(false);
    if (auto* panel = PanelCanvasGroup.Get()) panel->SetInteractable(false);
    if (auto* banner = FinishBanner.Get()) banner->SetAlpha(0);
    for (auto& decor : DecorImages) {
        if (decor) decor->SetAlpha(0);
    }
    for (auto& star : StarImages) {
        if (!star) continue;
        star->GetTransform()->SetLocalScale({0, 0, 0});
        star->SetAlpha(0);
    }
}

void FinishUI::RefreshFinishUI() {
    // Whatever the last show still had to do belonged to the scene just left.
    _showAnim.Kill();
    CancelInvoke(kFanfareInvoke);
    // This reaches only a continuation waiting for Close. One already given to the celebration
    // stays there, and its own scene check decides when it is called.
    _onOK = nullptr;
    Initialize();
    DeactivatePanel(false);
    GetGameObject()->SetActive(false);
}

engine::SequenceHandle FinishUI::ShowFinishStars(std::function<void()> onOk, bool waitForInput, int numOfStars) {
    ++FinishUICount;
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    const std::string scene = ActiveScene().Name();
    using Brelmor::Analytics::AnalyticsManager;
    AnalyticsManager::LogEvent("finish_panel", "selected", AnalyticsManager::GetAnalyticsNameForScenes(scene));

    // A second show replaces the first, which would otherwise close this one early.
    _showAnim.Kill();
    CancelInvoke(kFanfareInvoke);
    // Raises the serial, so from here on an earlier show's continuation is stale, even if the
    // celebration already holds it.
    HandOverContinuation(scene, std::move(onOk));

    // One index serves both arrays, so sound and word agree: 1 gives "goodjob" and "Good job!".
    // The arrays must keep the same order and length.
    const int praise = engine::Random::Range(0, static_cast<int>(std::size(kPraiseTags)));
    praiseTag_ = kPraiseTags[praise];
    praiseWord_ = kPraiseWords[praise];
    if (auto* text = BannerText.Get()) text->SetText(praiseWord_);

    // RefreshFinishUI switches the whole object off, so it has to come back on before the panel is
    // raised.
    GetGameObject()->SetActive(true);
    // A killed sequence leaves parts half faded or half grown; the reset gives each show the same
    // start.
    Initialize();
    ActivatePanel(false);

    // The callbacks hold a Ref and test it, because the panel may be destroyed while the sequence
    // is still running.
    engine::Ref<FinishUI> self(this);
    auto& tweens = engine::TweenManager::Current();
    engine::SequenceHandle sequence = tweens.CreateSequence();
    sequence.AppendCallback([self] {
        if (!self) return;
        for (auto& decor : self->DecorImages) {
            if (decor) engine::UiTweens::Fade(decor.Get(), 1.0f, kDecorFadeSeconds);
        }
        if (auto* effect = self->Effect.Get()) {
            // Clears particles left from an earlier run before starting a new one.
            effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
            effect->Play();
        }
    });
    if (auto* banner = FinishBanner.Get()) {
        engine::Transform* t = banner->GetTransform();
        if (auto* rect = engine::RectTransform::Of(banner->GetGameObject()); rect && bannerHomeKnown_) {
            rect->SetAnchoredPosition(bannerHome_);
        }
        // The resting place is read before the shift, because the tween has to end there. The
        // banner then jumps by kBannerDrop unseen, as its alpha is still 0.
        const engine::Vector3 home = t->Position();
        t->SetPosition(home + engine::Vector3(0, kBannerDrop, 0));
        sequence.Join(engine::TransformTweens::Move(t, home, kBannerDropSeconds).SetEase(engine::Ease::OutBounce));
        sequence.Join(engine::UiTweens::Fade(banner, 1.0f, kBannerFadeSeconds));
    }
    // Limited by the request, kMaxStars and the images present: 5 asked gives 3, and a negative
    // number skips the loop.
    const int stars = std::min({numOfStars, kMaxStars, static_cast<int>(StarImages.size())});
    for (int i = 0; i < stars; ++i) {
        engine::Image* star = StarImages[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        // Each star waits for the one before, while its fade runs alongside. With the banner's
        // 0.35 s, three stars finish at 0.35 + 3 × 0.35 = 1.4 s.
        sequence.Append(engine::TransformTweens::Scale(star->GetTransform(), 1.0f, kStarGrowSeconds)
                            .SetEase(engine::Ease::OutBounce));
        sequence.Join(engine::UiTweens::Fade(star, 1.0f, kStarFadeSeconds));
    }
    // Without an OK button even a waiting show takes the timed branch, so it still closes.
    if (waitForInput && OkButton) {
        sequence.Append(engine::UiTweens::Fade(OkGroup(), 1.0f, kOkFadeSeconds));
        sequence.AppendCallback([self] {
            if (!self) return;
            if (auto* ok = self->OkButton.Get()) {
                ok->SetInteractable(true);
                // Emptied first, so repeated shows leave a single Close on the button; listeners
                // added elsewhere go too.
                ok->OnClick().Clear();
                ok->OnClick().Add(self.Get(), &FinishUI::Close);
            }
            if (auto* panel = self->PanelCanvasGroup.Get()) panel->SetInteractable(true);
        });
    } else {
        // A three-star show closes at 1.4 + 1.0 = 2.4 s; fewer stars close it 0.35 s sooner each.
        sequence.AppendInterval(kCloseDelay);
        sequence.AppendCallback([self] {
            if (self) self->Close();
        });
    }
    sequence.SetTarget(this);
    sequence.Play();
    // Kept so that the next show or a scene load can kill it.
    _showAnim = sequence;

    // One tap entry however often the panel shows: each would run the close action again.
    if (auto* panel = PanelButton()) {
        panel->OnClick().Remove(this, &FinishUI::OnPanelClick);
        panel->OnClick().Add(this, &FinishUI::OnPanelClick);
    }

    PlayVoice(scene);
    engine::Log::RunReport("[finish] " + scene + " stars=" + std::to_string(std::max(stars, 0)));
    return sequence;
}

void FinishUI::HandOverContinuation(const std::string& sceneName, std::function<void()> onOk) {
    // The serial rises even when onOk is empty, so a show without a continuation still outdates
    // the one before.
    std::function<void()> bound = BoundToScene(std::move(onOk), engine::Ref<FinishUI>(this), ++showSerial_);
    if (sceneName == SceneName(EScenes::BalloonPop)) {
        _onOK = std::move(bound);
        return;
    }
    // The celebration gets the continuation here, so Close must find nothing to run.
    _onOK = nullptr;
    if (auto* particles = ParticleController::Instance()) {
        particles->PerformCelebration(std::move(bound));
    } else if (bound) {
        engine::Log::Error("no particle controller for the celebration; the finish continuation runs on its own");
        engine::TweenManager::Current().DelayedCall(kCelebrationSeconds, std::move(bound));
    }
}

void FinishUI::PlayVoice(const std::string& sceneName) {
    AudioController* audio = aud.Get();
    // With sound off, the delayed fanfare is not scheduled either.
    if (!audio || !SoundOn()) return;
    if (SpeaksItsOwnPraise(sceneName)) {
        audio->PlayAudioByTag(kFanfareTag);
        return;
    }
    audio->PlayAudioByTag(praiseTag_);
    const double delay =
        Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded ? kFanfareDelayInMainRun : kFanfareDelay;
    Invoke(kFanfareInvoke, delay, [self = engine::Ref<FinishUI>(this)] {
        if (self && self->aud) self->aud->PlayAudioByTag(kFanfareTag);
    });
}

void FinishUI::OnPanelClick() {
    // The handler is attached in timed shows as well, so the group's flag decides whether a tap
    // counts.
    if (PanelCanvasGroup && PanelCanvasGroup->Interactable()) Close();
}

void FinishUI::Close() {
    // The member is emptied before the call, so a repeated Close, even from inside the
    // continuation, cannot run it twice.
    if (auto onOk = std::exchange(_onOK, nullptr)) onOk();
    if (auto* effect = Effect.Get()) effect->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
    if (auto* ok = OkButton.Get()) ok->SetInteractable(false);
    if (auto* panel = PanelCanvasGroup.Get()) panel->SetInteractable(false);
    DeactivatePanel(false);
}
