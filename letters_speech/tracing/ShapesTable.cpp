/*
 * Runs the picker of tracing figures: three sections of cells, their section buttons and the load
 * of the tracing scene. Start wires the cells a frame later, and a clicked cell leaves its section
 * key and record in static fields before the scene is requested. Update derives the highlighted
 * section from the scroll content's position each frame, so dragging and section buttons share one
 * path. Separately, the previous and next buttons set a target that Update eases the table's own
 * rect towards.
 */
#include "letters_speech/tracing/ShapesTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/reachability/BRInternet.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsText.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Brelmor::Analytics::AnalyticsManager;
using Brelmor::Analytics::AnalyticsText;

constexpr const char* kTracingGame = "TracingGame";
constexpr float kArrived = 0.01f;

}  // namespace

// Content moving to lower x brings up later sections. The bounds belong to the later side: x equal
// to kSectionBound is section 1, x equal to -kSectionBound is section 2.
int ShapesTable::SectionAt(float x) {
    if (x > kSectionBound) return 0;
    if (x > -kSectionBound) return 1;
    return 2;
}

void ShapesTable::Awake() {
    shapes.clear();
    rect = engine::RectTransform::Of(GetGameObject());
    AnalyticsManager::LogEvent("tracing", "selected", ButtonName(0));
}

// Gives an empty string for an index out of range or an empty slot, so callers need no check of
// their own.
std::string ShapesTable::ButtonName(int index) const {
    if (index < 0 || index >= static_cast<int>(scrollerBtns.size()) || !scrollerBtns[static_cast<std::size_t>(index)])
        return "";
    return AnalyticsText::Lower(scrollerBtns[static_cast<std::size_t>(index)]->Name());
}

void ShapesTable::Click() {
    if (::AudioController* audio = AudioController.Get()) audio->TriggerAudio("OnClick");
}

engine::Routine ShapesTable::CreateShapes() {
    co_await engine::Wait::NextFrame();
    InitTable(lowerShapes, ShapesManager::kLower);
    InitTable(upperShapes, ShapesManager::kUpper);
    InitTable(numberShapes, ShapesManager::kNumbers);
    ResetScaling();
    Scaller(0);
}

// Adds a click handler to each cell that has a button. Earlier handlers are not removed, so a
// second call for the same cells would make one click load twice.
void ShapesTable::InitTable(const std::vector<engine::Ref<TableShape>>& cells, const std::string& key) {
    shapes.clear();
    for (const auto& cell : cells) {
        if (!cell) continue;
        auto* button = cell->GetGameObject()->GetComponent<engine::Button>();
        if (!button) continue;
        const engine::Ref<ShapesTable> self(this);
        const engine::Ref<TableShape> chosen(cell);
        // The cells and key are captured by copy because the handler outlives this call's
        // reference parameters. The table and the cell are tested at click time, as either may be
        // gone by then.
        button->OnClick().Add([self, cells, key, chosen] {
            if (!self || !chosen) return;
            self->Click();
            self->LoadTracingScene(cells, key, chosen.Get());
        });
    }
}

void ShapesTable::LoadTracingScene(const std::vector<engine::Ref<TableShape>>& cells, const std::string& key,
                                   TableShape* cell) {
    if (!cell) return;
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->ShowBanner(0, 1);
    shapes.clear();
    for (const auto& each : cells) {
        if (!each) continue;
        // A cell that has not started yet still knows its place from its name.
        if (each->ID == -1) each->ID = TableShape::ParseID(each->GetGameObject()->Name());
        shapes.push_back(each->AsRecord());
    }
    // Both static fields must be set before the load below, since they carry the choice into the
    // next scene.
    ShapesManager::shapeManagerReference = key;
    TableShape::selectedShape = cell->AsRecord();
    UISceneLoader* loader = UISceneLoader::Instance();
    const SceneData record =
        loader ? loader->GetSceneFromAddressableAsset(kTracingGame) : SceneData{kTracingGame, kTracingGame, false};
    // An empty scene name in the record falls back to the built-in one.
    const std::string scene = record.sceneName.empty() ? kTracingGame : record.sceneName;
    // The addressable download is preferred; the plain loader is used only when there is no
    // AddressableManager. With neither, nothing is loaded.
    if (auto* addressables = AddressableManager::Instance()) {
        addressables->DownloadAndLoadTheAddressable(scene, &ShapesTable::OnLoadFailed, true, scene, nullptr, "");
    } else if (loader) {
        loader->LoadScene(scene, false);
    }
}

void ShapesTable::OnLoadFailed(const std::string& message) {
    auto* internet = BRInternet::Instance();
    // A missing BRInternet instance counts as offline.
    const bool online = internet && internet->Status();
    if (auto* dialog = UIPopupBox::Instance())
        dialog->SetDataOk(online ? GlobalConstant::ErrorOccurred : "No Internet Connection!!!",
                          EDialogBoxSizes::Medium_Landscape, nullptr);
    engine::Log::Error("Failed due to" + message);
}

void ShapesTable::ToggleIndex(int index) {
    // Further presses are ignored until the move in progress has completed.
    if (isClicked || index < 0 || index > 2) return;
    engine::ScrollRect* scroll = contentScroller.Get();
    if (scroll) scroll->SetEnabled(false);
    Click();
    // Set before the tween is created: its completion clears the flag, and setting it later could
    // leave the buttons locked if the tween finished at once.
    isClicked = true;
    ResetScaling();
    // Holds the opposite of what the target section settles on (true for 1, false for 0 and 2), so
    // UpdateScollerIcons flips it and clicks on seeing that section.
    toggleAudio = index != 1;
    AnalyticsManager::LogEvent("tracing", "selected", ButtonName(index));
    if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr) {
        // Leftover scroll inertia would otherwise pull against the tween.
        scroll->StopMovement();
        const engine::Ref<ShapesTable> self(this);
        engine::UiTweens::AnchorPosX(content, kSectionX[index], 0).OnComplete([self] {
            if (self) self->isClicked = false;
        });
    } else {
        isClicked = false;
    }
    if (scroll) scroll->SetEnabled(true);
}

void ShapesTable::ClickPrevious() {
    // Steps up through the frames and wraps: -1, 0, 1, then -1 again. ClickNext walks the same
    // ring the other way.
    activeFrame = activeFrame == 1 ? -1 : activeFrame + 1;
    targetPos.x = activeFrame * kFrameWidth;
    move = true;
    if (::AudioController* audio = AudioController.Get()) audio->PlayAudioByTag("InsideButton");
}

void ShapesTable::ClickNext() {
    activeFrame = activeFrame == -1 ? 1 : activeFrame - 1;
    targetPos.x = activeFrame * kFrameWidth;
    move = true;
    if (::AudioController* audio = AudioController.Get()) audio->PlayAudioByTag("InsideButton");
}

void ShapesTable::ResetScaling() {
    for (const auto& button : scrollerBtns)
        if (button) button->GetTransform()->SetLocalScale({1, 1, 1});
    for (const auto& bg : scrollerBgs)
        if (bg) bg->SetActive(false);
}

void ShapesTable::Scaller(int index) {
    if (index >= 0 && index < static_cast<int>(scrollerBtns.size()) && scrollerBtns[static_cast<std::size_t>(index)])
        scrollerBtns[static_cast<std::size_t>(index)]->GetTransform()->SetLocalScale({kChosenScale, kChosenScale, 1});
    if (index >= 0 && index < static_cast<int>(scrollerBgs.size()) && scrollerBgs[static_cast<std::size_t>(index)])
        scrollerBgs[static_cast<std::size_t>(index)]->SetActive(true);
}

// Clicks only when the flag changes, so the call made every frame from UpdateScollerIcons sounds
// once per crossing. SetFalse mirrors it.
void ShapesTable::SetTrue() {
    if (toggleAudio) return;
    toggleAudio = true;
    Click();
}

void ShapesTable::SetFalse() {
    if (!toggleAudio) return;
    toggleAudio = false;
    Click();
}

void ShapesTable::UpdateScollerIcons() {
    engine::ScrollRect* scroll = contentScroller.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    const int section = SectionAt(content->LocalPosition().x);
    // Clears every highlight first, so just the current section's button and background stand out.
    ResetScaling();
    Scaller(section);
    if (section == 1) {
        SetTrue();
    } else {
        SetFalse();
    }
}

// Routines run once the picker is enabled: the cells are wired from its first frame on.
void ShapesTable::Start() { StartCoroutine(CreateShapes()); }

void ShapesTable::Update() {
    UpdateScollerIcons();
    engine::RectTransform* own = rect.Get();
    if (!move || !own) return;
    // The share of the remaining distance covered this frame. At speed 0.1 and time scale 1, a gap
    // of 100 shrinks to 90, then 81; at time scale 0 the table stays put with move still set. The
    // clamp keeps a large speed from overshooting.
    const float factor = std::clamp(speed * static_cast<float>(engine::Time::TimeScale()), 0.0f, 1.0f);
    const engine::Vector2 at = own->AnchoredPosition();
    const engine::Vector2 next = at + (targetPos - at) * factor;
    // Shrinking by a share may never reach the target exactly, so a gap under kArrived snaps to it
    // and ends the move.
    if ((targetPos - next).Magnitude() < kArrived) {
        own->SetAnchoredPosition(targetPos);
        move = false;
    } else {
        own->SetAnchoredPosition(next);
    }
}
