/*
 * Builds a wheel of learning panels and opens and closes them. Awake hands the spawning of the
 * cabins to the rewarded-ad controller as a callback. A tap then passes from OnClick through the
 * particle effect and an ad to OpenCabin, and on to OnClickCabin, which swaps the strip for the
 * matching panel. CurrentActivity and Cabins are static, so instances share them, while
 * CurrentActivityName decides whether Update follows the sound-group strip. There the horizontal
 * position picks the highlighted group, and toggleAudio turns zone changes into clicks.
 */
#include "learning_games/learning_wheel/RollerCoasterController.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/learning_panels/ELearningWheelActivities.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/CabinStrip.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/panels/UIPanel.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::AdManager;
using Assets::BRMAds::BRMAdsHandler;
using Brelmor::Analytics::AnalyticsManager;

void ShowBanner() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->ShowBanner(0, 0);
}

void HideBanner() {
    if (auto* ads = BRMAdsHandler::Instance()) ads->HideBanner();
}

bool MerrowinEdition() {
    auto* state = LocalDataManager::Instance();
    return state && state->IsHopscape;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so a char that may be signed
    // becomes unsigned first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The bounds are strict, so exactly 1700 already belongs to group 1. The positions in settings
// land one in each group: 2856 in group 0, 943 in group 1, -973 in group 2 and -2856 in group 3.
// Toggle steps alternate from group to group, which lets SetTrue and SetFalse notice a crossing.
// From -1880 down to just above -1900 a narrow gap highlights nothing and leaves the toggle alone.
RollerCoasterController::Zone RollerCoasterController::ZoneAt(float x) {
    if (x > 1700) return {0, -1};
    if (x > -130) return {1, +1};
    if (x > -1880) return {2, -1};
    if (x > -1900) return {-1, 0};
    return {3, +1};
}

void RollerCoasterController::Awake() {
    ShowLogo(false);
    auto* loader = UISceneLoader::Instance();
    isFromMainScene = loader && loader->PreviousSceneName == kMainMenu;
    if (isFromMainScene && audioController) audioController->PlayAudioByTag(kIntroTag);
    // Cabins read their ad status while they are spawned, so spawning is the callback of the data
    // request; with no controller it runs at once. The callback can outlive this object, hence the
    // Ref and its test.
    auto spawn = [self = engine::Ref<RollerCoasterController>(this)] {
        if (self) self->SpawnCabins();
    };
    if (auto* gate = RewardAdJsonController::Instance()) {
        gate->GetCategoryData(RollerCoasterCabin::kCategory, spawn);
    } else {
        spawn();
    }
    // Coming from the main menu, the strip is sent to 0.25 and then rolled to 0 over two seconds,
    // with the logo turned on half a second into the roll. From elsewhere it goes to 0 and the
    // logo shows immediately.
    if (isFromMainScene) {
        if (scrollRect) engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0.25f, 0.07);
        if (ActivityInput) ActivityInput->ActivatePanel(false);
    } else {
        if (scrollRect) engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0, 0.1);
        ShowLogo(true);
    }
    Invoke("Settle", 0.01, [this] {
        if (isFromMainScene) {
            if (scrollRect) engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0, 2.0);
            Invoke("Logo", 0.5, [this] { ShowLogo(true); });
        } else if (ActivityInput) {
            ActivityInput->ActivatePanel(false);
        }
    });
    if (audioController) audioController->PlayAudioByTag(kAutoScrollTag);
}

void RollerCoasterController::OnEnable() {
    AnalyticsManager::LogEvent("main_category", "selected", "learning");
    if (contentSize && !contentSize->Enabled()) contentSize->SetEnabled(true);
    LearningWheelActivity::OnPlayItemSound.Add(
        soundKey_, [this](const std::string& tag) { PlayAudio(tag); }, RegistryKey());
    HardwareInputManager::OnBack.Add(
        backKey_, [this] { OnClickBack(); }, RegistryKey());
    ShowBanner();
}

void RollerCoasterController::OnDisable() {
    LearningWheelActivity::OnPlayItemSound.Remove(soundKey_);
    HardwareInputManager::OnBack.Remove(backKey_);
}

void RollerCoasterController::Start() {
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void RollerCoasterController::Update() {
    // OnClickCabin sets this name and OnClickBack does not clear it, so polling runs from the
    // moment Sounds opens until another panel opens.
    if (CurrentActivityName == kSoundsName) UpdateGroupStrip();
}

void RollerCoasterController::ShowLogo(bool on) {
    if (logoObj) logoObj->SetActive(on);
}

void RollerCoasterController::SpawnCabins() {
    // The list is static and may still hold entries from an earlier wheel.
    Cabins.clear();
    if (!CabinPrefab || !content) return;
    for (std::size_t i = 0; i < allActivities.size(); ++i) {
        LearningWheelActivity* panel = allActivities[i].Get();
        RollerCoasterCabin* cabin = CabinStrip::Spawn(CabinPrefab, content.Get(), panel, i);
        if (!cabin) continue;
        engine::GameObject* object = cabin->GetGameObject();
        Cabins.emplace_back(cabin);
        // Must be set before the check on the next line, which looks up the ad status by this
        // index.
        cabin->RewardAdIndex = static_cast<int>(i);
        cabin->CheckRewardAdButtonStatus();
        if (panel->LearningPrefab && object->GetTransform()->ChildCount() > 0) {
            engine::Transform* first = object->GetTransform()->GetChild(0);
            if (engine::GameObject* decoration = panel->LearningPrefab(first)) {
                // ChildCount - 2 is the last place but one, so one sibling stays after the
                // decoration: 4 children give index 2. With a single child the result would be -1,
                // which max raises to 0.
                decoration->GetTransform()->SetSiblingIndex(std::max(first->ChildCount() - 2, 0));
                decoration->SetActive(true);
            }
        }
        engine::Ref<RollerCoasterCabin> ref(cabin);
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->OnClick().Add([self = engine::Ref<RollerCoasterController>(this), ref] {
                if (self && ref) self->OnClick(ref.Get());
            });
        }
    }
}

// The particle effect and the ad each receive the next step as a callback. Where the object behind
// a step is missing, the next step runs directly, so the tap still opens the cabin. Taps are
// dropped while particles are out.
void RollerCoasterController::OnClick(RollerCoasterCabin* cabin) {
    ParticleController* particles = ParticleController::Instance();
    if (!cabin || (particles && particles->_isParticlesEmitted)) return;
    auto open = [self = engine::Ref<RollerCoasterController>(this), ref = engine::Ref<RollerCoasterCabin>(cabin)] {
        if (!self || !ref) return;
        auto* ads = BRMAdsHandler::Instance();
        // Read when the particle effect hands over, not at the tap. The flag passed to OpenCabin
        // records which kind of ad was asked for.
        if (ref->RewardAdStatus && MerrowinEdition()) {
            auto afterReward = [self, ref] {
                if (self && ref) self->OpenCabin(ref, true);
            };
            if (ads)
                ads->ShowReward(afterReward);
            else
                afterReward();
        } else {
            auto afterInterstitial = [self, ref] {
                if (self && ref) self->OpenCabin(ref, false);
            };
            if (ads)
                ads->ShowInterstitial(afterInterstitial);
            else
                afterInterstitial();
        }
    };
    if (particles)
        particles->OnClickSubCategory(open);
    else
        open();
}

void RollerCoasterController::OpenCabin(engine::Ref<RollerCoasterCabin> cabin, bool afterReward) {
    const int index = CabinStrip::IndexOf(*cabin->GetGameObject());
    if (afterReward) {
        auto* ads = AdManager::Instance();
        // Coming by the reward path is not enough: the stored status changes only if AdManager
        // reports a rewarded or interstitial ad as shown. Otherwise the panel still opens and the
        // cabin keeps its mark.
        if (ads && (ads->isRewardedAdShowed || ads->isInterstitialAdShowed)) {
            if (auto* gate = RewardAdJsonController::Instance())
                gate->ChangeSubcategoryAdStatus(RollerCoasterCabin::kCategory, index);
            cabin->CheckRewardAdButtonStatus();
        }
    }
    OnClickCabin(index);
    if (index == kBannerlessCabin)
        HideBanner();
    else
        ShowBanner();
}

void RollerCoasterController::OnClickCabin(int index) {
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->StopAudio();
    if (ActivityInput) ActivityInput->ActivatePanel(false);
    // CurrentActivity is static and can come from an earlier wheel, so it is checked against this
    // wheel's list before the old panel is hidden.
    if (CurrentActivity >= 0 && CurrentActivity < static_cast<int>(allActivities.size()) &&
        allActivities[static_cast<std::size_t>(CurrentActivity)])
        allActivities[static_cast<std::size_t>(CurrentActivity)]->GetGameObject()->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Cabins.size()) || !Cabins[static_cast<std::size_t>(index)]) {
        engine::Log::AppError("no learning cabin " + std::to_string(index));
        return;
    }
    RollerCoasterCabin* cabin = Cabins[static_cast<std::size_t>(index)].Get();
    // The panel is found by picture, not by cabin index: the first entry whose Thumbnail is the
    // sprite on the cabin wins. Cabins with the same picture therefore open the same panel, and
    // without a match CurrentActivity keeps its value.
    const engine::SpritePtr shown = cabin->Thumbnail ? cabin->Thumbnail->GetSprite() : nullptr;
    for (std::size_t i = 0; i < allActivities.size(); ++i) {
        if (allActivities[i] && allActivities[i]->Thumbnail == shown) {
            CurrentActivity = static_cast<int>(i);
            break;
        }
    }
    RollerCoasterCabin::SetSelectedCabin(cabin);
    LearningWheelActivity* panel = allActivities[static_cast<std::size_t>(CurrentActivity)].Get();
    panel->GetGameObject()->SetActive(true);
    panel->ActivatePanel(false);
    CurrentActivityName = std::string(LearningWheelActivityName(panel->ActivityName));
    if (audioController && cabin->activityName) audioController->PlayAudioByTag(cabin->activityName->GetText());
    if (myCG) myCG->SetActive(false);
    if (HolderCG) HolderCG->SetActive(true);
    if (CurrentActivity < static_cast<int>(allActivitiesNames.size()))
        AnalyticsManager::LogEvent("learning", "selected",
                                   allActivitiesNames[static_cast<std::size_t>(CurrentActivity)]);
    if (CurrentActivityName == kSoundsName) {
        // The cabin's label was started above; half a second later it is cut off and the first
        // group's voice takes over.
        Invoke("PlayDomestic", kGroupVoiceDelay, [this] {
            if (!audioController) return;
            audioController->StopAudio();
            audioController->TriggerAudio(kFirstGroupTag);
        });
        ResetHighlights();
        LogSoundGroup(0);
        Highlight(0);
        if (contentScroller && contentScroller->Content())
            engine::UiTweens::AnchorPosX(contentScroller->Content(), kFirstGroupX, 0);
    }
}

void RollerCoasterController::ResetHighlights() {
    for (int i = 0; i < kGroups; ++i) {
        if (scrollerBtns[static_cast<std::size_t>(i)])
            scrollerBtns[static_cast<std::size_t>(i)]->GetTransform()->SetLocalScale({1, 1, 1});
        if (scrollerBgs[static_cast<std::size_t>(i)]) scrollerBgs[static_cast<std::size_t>(i)]->SetActive(false);
    }
}

void RollerCoasterController::Highlight(int group) {
    if (group < 0 || group >= kGroups) return;
    if (scrollerBtns[static_cast<std::size_t>(group)])
        scrollerBtns[static_cast<std::size_t>(group)]->GetTransform()->SetLocalScale(
            {kHighlightScale, kHighlightScale, kHighlightScale});
    if (scrollerBgs[static_cast<std::size_t>(group)]) scrollerBgs[static_cast<std::size_t>(group)]->SetActive(true);
}

void RollerCoasterController::LogSoundGroup(int group) {
    if (group < 0 || group >= kGroups || !scrollerBtns[static_cast<std::size_t>(group)]) return;
    AnalyticsManager::LogEvent("sounds", "selected", Lower(scrollerBtns[static_cast<std::size_t>(group)]->Name()));
}

void RollerCoasterController::UpdateGroupStrip() {
    if (!contentScroller || !contentScroller->Content()) return;
    const float x = contentScroller->Content()->LocalPosition().x;
    ResetHighlights();
    const Zone zone = ZoneAt(x);
    Highlight(zone.group);
    if (zone.toggle > 0)
        SetTrue();
    else if (zone.toggle < 0)
        SetFalse();
}

// Forms a latch with SetFalse: a click sounds only when toggleAudio changes, not on each frame
// spent in a zone. Moving from x 1800 to 1600 with toggleAudio false enters group 1, calls SetTrue
// and clicks once; the next frame returns early. A jump from group 0 straight to group 2 asks for
// false both times and stays silent.
void RollerCoasterController::SetTrue() {
    if (toggleAudio) return;
    toggleAudio = true;
    if (audioController) audioController->TriggerAudio(kClickTag);
}

void RollerCoasterController::SetFalse() {
    if (!toggleAudio) return;
    toggleAudio = false;
    if (audioController) audioController->TriggerAudio(kClickTag);
}

float RollerCoasterController::ScrollerValue(int index) {
    if (index < 0 || index >= kGroups) return kFirstGroupX;
    const AudioSettings& setting = settings[static_cast<std::size_t>(index)];
    // Each stored value is the opposite of the step ZoneAt takes at that position. Group 1 stores
    // false while ZoneAt(943) asks for true, so the next strip update there clicks once, even if
    // the strip was already in that zone.
    toggleAudio = setting.toggleAudio;
    Audio_Name = setting.audioName;
    return setting.value;
}

void RollerCoasterController::ToggleIndex(int index) {
    if (isClicked) return;
    auto next = [self = engine::Ref<RollerCoasterController>(this), index] {
        if (!self) return;
        self->LogSoundGroup(index);
        self->ResetHighlights();
        self->Highlight(index);
        self->isClicked = true;
        // Also sets Audio_Name, which the delayed PlayAudio() reads, so it has to run before the
        // voice starts. An index out of range keeps the earlier name and scrolls to the first
        // group.
        const float x = self->ScrollerValue(index);
        if (self->contentScroller && self->contentScroller->Content())
            engine::UiTweens::AnchorPosX(self->contentScroller->Content(), x, 0);
        self->Invoke("PlayAudio", kGroupVoiceDelay, [raw = self.Get()] { raw->PlayAudio(); });
    };
    if (auto* ads = BRMAdsHandler::Instance())
        ads->ShowInterstitial(next);
    else
        next();
}

void RollerCoasterController::PlayAudio() {
    if (audioController) {
        audioController->StopAudio();
        audioController->TriggerAudio(Audio_Name);
    }
    // Cleared even without an audio controller; otherwise ToggleIndex would ignore taps from then
    // on.
    isClicked = false;
}

void RollerCoasterController::PlayAudio(const std::string& tag) {
    if (!audioController) return;
    if (audioController->IsPlaying()) audioController->StopAudio();
    audioController->PlayAudioByTag(tag);
}

bool RollerCoasterController::StripShowing() const {
    return myCG && holder && myCG->ActiveSelf() && holder->ActiveSelf();
}

void RollerCoasterController::ShowLoadFailure() {
    auto* popup = UIPopupBox::Instance();
    if (!popup) return;
    const bool online = BRInternet::HasInstance() && BRInternet::Instance()->Status();
    popup->SetDataOk(online ? GlobalConstant::ErrorOccurred : "No Internet Connection!!!",
                     EDialogBoxSizes::Medium_Landscape, nullptr);
}

void RollerCoasterController::OnClickBack() {
    AnalyticsManager::LogEvent("screen_view", "selected", "learning");
    if (audioController) audioController->TriggerAudio(kClickTag);
    // Every road back leaves the wheel's silence behind: the menu music plays again.
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->PlayAudio();
    auto* loader = UISceneLoader::Instance();
    // The order of the tests matters. After the activity selection one press leaves the scene even
    // with a panel open; otherwise a press leaves only while the strip shows, and with a panel
    // open it just brings the strip back.
    if (loader && loader->PreviousSceneName == kActivitySelection) {
        if (auto* addressables = AddressableManager::Instance())
            addressables->DownloadAndLoadTheAddressable(
                kActivitySelection, [](const std::string&) { ShowLoadFailure(); }, true, kActivitySelection, nullptr,
                "");
        // The scene is being left: the panel stays as it is.
        return;
    }
    if (StripShowing()) {
        if (loader) loader->LoadPreviousScene();
        return;
    }
    if (myCG) myCG->SetActive(true);
    // The panel's own object is not switched off here; OnClickCabin does that when the next cabin
    // is opened.
    if (HolderCG) HolderCG->SetActive(false);
    if (CurrentActivityName == kSoundsName) ShowBanner();
}

void RollerCoasterController::Back() {
    if (auto* loader = UISceneLoader::Instance()) loader->InterruptToMain();
    HideBanner();
}

void RollerCoasterController::SnapTo(engine::RectTransform* target) {
    if (!target || !scrollRect || !content) return;
    Invoke("Logo", 0.5, [this] { ShowLogo(true); });
    // Positions are read just below, so pending layout changes have to be applied first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
    engine::Transform* strip = scrollRect->GetTransform();
    // Both points are put into the scroll rect's space, so their difference is a distance to move
    // the content by. With the content at 0 and the target at 600, it moves to -600.
    const engine::Vector3 contentAt = strip->InverseTransformPoint(content->Position());
    const engine::Vector3 targetAt = strip->InverseTransformPoint(target->Position());
    // Sideways only: a strip two cabins high keeps both rows in view.
    content->SetAnchoredPosition({contentAt.x - targetAt.x, content->AnchoredPosition().y});
    engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0, 2.0);
}
