/*
 * Opens popups by template name, each over its own backdrop, and closes them. OpenAny starts a
 * coroutine that loads the template, pushes a backdrop on currentPanels and then the popup on
 * currentPopups; the same index in both lists belongs to one pair, and the close methods rely on
 * that. Closing drops the entries at once and lets the backdrop fade before it is destroyed. The
 * popup object is destroyed here only when it has no Popup component.
 */
#include "ui/popups/BaseScene.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/debug/CommonDebugger.h"

namespace {

// The popups that cover the banner's place.
constexpr std::string_view kBannerHidingPopups[] = {
    MerrowinGameConstants::RESULTSCREEN_POPUP, MerrowinGameConstants::DECORATE_POPUP,
    MerrowinGameConstants::PLAYTUTORIAL_POPUP, MerrowinGameConstants::PERMISSION_POPUP};

constexpr std::string_view kMusicSceneName = "KidsMusicMain";

// Empty without a scene manager, so the test for the music scene then fails.
std::string ActiveSceneName() {
    auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

}  // namespace

bool BaseScene::ShowsNoDimming(const std::string& popupName) {
    if (popupName == MerrowinGameConstants::PROMO_POPUP) return true;
    return popupName == MerrowinGameConstants::RESULTSCREEN_POPUP && ActiveSceneName() == kMusicSceneName;
}

void BaseScene::OpenAny(const std::string& popupName, std::function<void(engine::GameObject*)> onOpened,
                        bool /*darkenBackground*/) {
    if (std::find(std::begin(kBannerHidingPopups), std::end(kBannerHidingPopups), popupName) !=
        std::end(kBannerHidingPopups)) {
        if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    }
    StartCoroutine(OpenPopupAsync(popupName, std::move(onOpened)));
}

// Takes its arguments by value because it outlives the call: after the first wait the caller's
// string may be gone.
engine::Routine BaseScene::OpenPopupAsync(std::string popupName, std::function<void(engine::GameObject*)> onOpened) {
    auto request = engine::Resources::LoadAsync(popupName);
    while (!request->IsDone()) co_await engine::Wait::NextFrame();
    // No template: no backdrop either, so the two stacks stay paired.
    if (!request->Asset()) {
        engine::Log::Error("Popup template not found: " + popupName);
        co_return;
    }
    engine::GameObject* backdrop = MakeBackdrop(popupName);
    currentPanels.emplace_back(backdrop);
    StartCoroutine(FadeIn(backdrop->GetComponent<engine::Image>(), kFadeSeconds));

    engine::Transform* parent = PopupParent ? PopupParent->GetTransform() : GetTransform();
    engine::GameObject* object = request->Asset()->Instantiate(parent, false);
    if (!object) {
        engine::Log::Error("Popup template made nothing: " + popupName);
        // Takes back only the backdrop just pushed: with two popups open its index is 2, which
        // lies past the end of currentPopups.
        RemoveEntriesAt(currentPanels.size() - 1);
        co_return;
    }
    // Set before onOpened runs, so the caller gets a popup that already knows its host.
    if (auto* popup = object->GetComponent<Popup>()) popup->parentScene = this;
    // Pushed before the caller sees it, so a close from inside `onOpened` finds its own entries.
    currentPopups.emplace_back(object);
    if (onOpened) onOpened(object);
}

engine::GameObject* BaseScene::MakeBackdrop(const std::string& popupName) {
    engine::Transform* parent = BgParent ? BgParent->GetTransform() : GetTransform();
    engine::GameObject* backdrop = engine::RectTransform::CreateObject(kBackdropName, parent);
    auto* rect = engine::RectTransform::Of(backdrop);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->StretchToParent();
    backdrop->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    // Only switched off, not left out: the popup still needs an entry in currentPanels to keep the
    // lists paired.
    if (ShowsNoDimming(popupName)) backdrop->SetActive(false);
    return backdrop;
}

// Drops the newest entry of each list and copes with one of them being empty. The popup object is
// only forgotten, not destroyed.
void BaseScene::ClosePopup() {
    if (currentPanels.empty() && currentPopups.empty()) return;
    if (!currentPopups.empty()) currentPopups.pop_back();
    if (currentPanels.empty()) return;
    engine::Ref<engine::GameObject> backdrop = currentPanels.back();
    currentPanels.pop_back();
    if (!backdrop) return;
    engine::Ref<engine::GameObject> target = backdrop;
    // The entry has already left the list, so another close during the fade takes the next pair.
    // The handle is tested again at the end because the backdrop may have been destroyed
    // meanwhile.
    StartCoroutine(FadeOut(backdrop->GetComponent<engine::Image>(), kFadeSeconds, [target] {
        if (target) engine::Object::Destroy(target.Get());
    }));
}

void BaseScene::ClosePopup(engine::GameObject* popup) {
    auto found = std::find_if(currentPopups.begin(), currentPopups.end(),
                              [popup](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == popup; });
    // With lists of unequal length an index no longer names a pair, so the newest one is closed
    // instead, as for an unknown popup. Otherwise, with A, B and C open, closing B removes index 1
    // from both lists and leaves A and C with their own backdrops.
    if (found == currentPopups.end() || currentPopups.size() != currentPanels.size()) {
        ClosePopup();
        return;
    }
    RemoveEntriesAt(static_cast<std::size_t>(found - currentPopups.begin()));
}

// Each list is checked on its own, so an index past the end of one still removes from the other.
void BaseScene::RemoveEntriesAt(std::size_t index) {
    if (index < currentPopups.size()) currentPopups.erase(currentPopups.begin() + static_cast<long>(index));
    if (index >= currentPanels.size()) return;
    engine::Ref<engine::GameObject> backdrop = currentPanels[index];
    currentPanels.erase(currentPanels.begin() + static_cast<long>(index));
    if (!backdrop) return;
    StartCoroutine(FadeOut(backdrop->GetComponent<engine::Image>(), kFadeSeconds, [backdrop] {
        if (backdrop) engine::Object::Destroy(backdrop.Get());
    }));
}

void BaseScene::CloseCurrentPopup() {
    // Popups destroyed with their scene part count as gone.
    while (!currentPopups.empty() && !currentPopups.back()) ClosePopup();
    if (currentPopups.empty()) {
        CommonDebugger::Print(kEmptyLog);
        return;
    }
    // Not null here: the loop above stopped at a live entry.
    engine::GameObject* top = currentPopups.back().Get();
    if (Popup* popup = top->GetComponent<Popup>()) {
        popup->Close();
        return;
    }
    // A template without a Popup component has nothing to close it: the host takes it down itself.
    engine::Log::Error("Popup \"" + top->Name() + "\" has no Popup component; closed by its host");
    ClosePopup();
    engine::Object::Destroy(top);
}

void BaseScene::CloseAllPopup() {
    while (!currentPopups.empty()) {
        const std::size_t before = currentPopups.size();
        engine::GameObject* top = currentPopups.back().Get();
        Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
        if (popup) popup->Close();
        // A close that removed nothing (a gone or foreign object) must not loop for ever.
        if (currentPopups.size() == before) ClosePopup();
    }
}

engine::Routine BaseScene::FadeIn(engine::Ref<engine::Image> image, double time) {
    if (!image) co_return;
    const float start = image->GetColor().a;
    double t = 0;
    while (image) {
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        engine::Color color = image->GetColor();
        color.a = start + (kDimAlpha - start) * k;
        image->SetColor(color);
        co_await engine::Wait::NextFrame();
        // t is the share of the time that has passed: a frame of 0.1 s in a fade of 0.5 s adds
        // 0.2.
        t += engine::Time::DeltaTime() / time;
        if (t >= 1) co_return;
    }
}

engine::Routine BaseScene::FadeOut(engine::Ref<engine::Image> image, double time, std::function<void()> onComplete) {
    if (image) {
        const float start = image->GetColor().a;
        double t = 0;
        while (image) {
            const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
            engine::Color color = image->GetColor();
            // Falls in a straight line from the alpha it began with: from 0.6, halfway gives 0.3.
            color.a = start * (1 - k);
            image->SetColor(color);
            co_await engine::Wait::NextFrame();
            t += engine::Time::DeltaTime() / time;
            if (t >= 1) break;
        }
    }
    // Runs also when the image was missing or went away during the fade, so the caller's clean-up
    // is not skipped.
    if (onComplete) onComplete();
}
