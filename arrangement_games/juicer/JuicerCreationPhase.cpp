/*
 * Takes one juice from its shelf of ingredients to the result popup. StartPhase resets the
 * counters, the shelf and the mix; each good drop then arrives in OnItemPlaced, which raises the
 * mix and, with the last ingredient, starts the blender's lid routine. The blender calls
 * ShowJuiceResult once it is stopped, and from there Finish and its delayed calls lead through
 * jar, clap and confetti to the popup. ItemCount, TotalItem and lidStarted_ tie these steps
 * together and hold for one run of the phase.
 */
#include "arrangement_games/juicer/JuicerCreationPhase.h"

#include <algorithm>

#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/juicer/JBlender.h"
#include "arrangement_games/juicer/JuiceItemDragHandler.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

namespace com::Merrowin::juicer {

namespace {

constexpr auto& kProfile = JuicerTable::kProfile;
constexpr engine::Vector3 kEffectAt{-0.31f, 0.68f, 0};
constexpr engine::Vector3 kBannerStation{0, 1.2f, 0};
constexpr double kMixSeconds = 0.3;

bool Guided() {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn();
}

// Every drag handler under `root`, hidden ones too.
void CollectHandlers(engine::Transform* root, std::vector<Core::Example::ItemDragHandler*>& out) {
    // Goes down the whole tree, a parent before its children. The root's own handler, if it has
    // one, is not collected.
    for (engine::Transform* child : root->Children()) {
        if (auto* handler = child->GetGameObject()->GetComponent<Core::Example::ItemDragHandler>())
            out.push_back(handler);
        CollectHandlers(child, out);
    }
}

}  // namespace

void JuicerCreationPhase::Start() {
    auto* data = LocalDataManager::Instance();
    // The stations move only when the save data allows ads under the IsHopscape setting; otherwise
    // the scene's layout stands.
    if (!data || !data->IsHopscape || !data->SaveData().IsAdAllowed()) return;
    engine::Vector3 shift{};
    for (const auto& station : juicerPlaceholder) {
        if (!station) continue;
        // Must be measured before the station moves. The last set station's shift is the one the
        // blender gets below, so the stations have to start from a common place; with none set it
        // stays zero.
        shift = kBannerStation - station->GetTransform()->Position();
        station->GetTransform()->SetPosition(kBannerStation);
    }
    // The blender goes up with its ingredients, so they still meet.
    if (JBlender* blender = Blender.Get())
        blender->GetTransform()->SetPosition(blender->GetTransform()->Position() + shift);
}

// The station of the selected juice, or null when there is no controller, no usable selection or
// an empty slot. The controller set on the phase goes before the global one.
engine::GameObject* JuicerCreationPhase::Station() const {
    Core::GameController* game = gameController ? gameController.Get() : Core::GameController::Instance();
    const auto index = game ? game->SelectedIndexIn(juicerPlaceholder.size(), "juicerPlaceholder") : std::nullopt;
    return index ? juicerPlaceholder[*index].Get() : nullptr;
}

void JuicerCreationPhase::StartPhase() {
    Phase::StartPhase();
    Core::GameController* game = gameController ? gameController.Get() : Core::GameController::Instance();
    if (game) game->shakeObj = ShakeObject;
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(!Guided());
    // Cleared on each start, or a second juice would begin with the first one's drops already
    // counted.
    ItemCount = 0;
    TotalItem = 0;
    lidStarted_ = false;
    const int juice = game ? game->SelectedItemId() : 0;
    if (auto* flow = creationStateController.Get()) {
        // The flow has one state per ingredient, so its length is the number of drops to wait for.
        // An id outside the list leaves TotalItem at 0.
        if (juice >= 0 && static_cast<std::size_t>(juice) < flow->gameFlow.size())
            TotalItem = static_cast<int>(flow->gameFlow[static_cast<std::size_t>(juice)].states.size());
        flow->InitStateMachine();
    }
    PopulateIngredients(juice);
    if (engine::Image* level = mix.Get()) {
        if (juice >= 0 && static_cast<std::size_t>(juice) < JuicerTable::kJuices.size())
            level->SetColor(JuicerTable::kJuices[static_cast<std::size_t>(juice)].colour);
        // Flattened to zero height, an empty jar; OnItemPlaced scales it up from here.
        level->GetTransform()->SetLocalScale({1, 0, 1});
    }
    // Comes last, when the right station is showing and its ingredients are back in place.
    if (JuicerTutorialManager* tutorial = JuicerTutorialManager::instance.Get()) tutorial->StartTutorialForJuice();
}

// Shows the station whose index is the juice id and hides the others, then restores the selected
// station's items.
void JuicerCreationPhase::PopulateIngredients(int juice) {
    for (std::size_t i = 0; i < juicerPlaceholder.size(); ++i) {
        if (juicerPlaceholder[i]) juicerPlaceholder[i]->SetActive(static_cast<int>(i) == juice);
    }
    engine::GameObject* station = Station();
    if (!station) return;
    std::vector<Core::Example::ItemDragHandler*> handlers;
    CollectHandlers(station->GetTransform(), handlers);
    for (Core::Example::ItemDragHandler* handler : handlers) {
        // A dropped ingredient was switched off, so without this it would be missing when the
        // juice is made again.
        handler->GetGameObject()->SetActive(handler->ShouldBeEnabledInStart());
        if (auto* ingredient = dynamic_cast<JuiceItemDragHandler*>(handler)) {
            // Juicer ingredients go back to their own stored local position; other handlers use
            // the general reset.
            ingredient->GoHome();
        } else {
            handler->ResetPosition();
        }
    }
}

void JuicerCreationPhase::OnItemPlaced(engine::Transform* ingredient) {
    ++ItemCount;
    // The flag matters as well as the count: a drop beyond the total would pass the count test
    // again and start a second lid routine.
    if (ItemCount >= TotalItem && !lidStarted_) {
        lidStarted_ = true;
        Invoke("DisablePointer", kProfile.pointerOffSeconds, [this] { DisablePointer(); });
        if (JBlender* blender = Blender.Get()) blender->SetBlenderGreenStatus(true);
    }
    // The total is checked before it is used as a divisor; with none known the mix stays flat.
    if (engine::Image* level = mix.Get(); level && TotalItem > 0) {
        // With four ingredients the third drop gives 0.75 and the fourth 1; the cap keeps extra
        // drops from pushing the mix over full height.
        const float full = std::min(1.0f, static_cast<float>(ItemCount) / static_cast<float>(TotalItem));
        engine::TransformTweens::Scale(level->GetTransform(), engine::Vector3{1, full, 1}, kMixSeconds);
    }
    JuicerGameController* game = JuicerGameController::instance.Get();
    const engine::GameObject* effect = game ? game->GetRandomEffect() : nullptr;
    if (!effect || !ingredient) return;
    // Put under the ingredient's parent because the ingredient is already inactive, and a child of
    // it would not show.
    engine::GameObject* burst = engine::Instantiate(effect, ingredient->Parent(), false);
    burst->GetTransform()->SetLocalPosition(kEffectAt);
    // Multiplies the effect's own scale, so differently sized effects keep their proportions.
    burst->GetTransform()->SetLocalScale(burst->GetTransform()->LocalScale() * kProfile.ingredientEffectScale);
    if (auto* canvas = burst->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kProfile.ingredientEffectOrder);
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
    // Each drop makes a new burst, so each one is also given its end here.
    engine::Object::Destroy(burst, kProfile.ingredientEffectSeconds);
}

void JuicerCreationPhase::ShowJuiceResult() {
    engine::GameObject* station = Station();
    if (station) {
        // Hides everything first, leftover ingredients included, so that the second loop only has
        // to bring back the jar and the glass.
        for (engine::Transform* child : station->GetTransform()->Children()) child->GetGameObject()->SetActive(false);
        for (engine::Transform* child : station->GetTransform()->Children()) {
            const std::string& name = child->GetGameObject()->Name();
            if (name == "Jar" || name == "ResultGlass") child->GetGameObject()->SetActive(true);
        }
    }
    if (JBlender* blender = Blender.Get()) blender->GetGameObject()->SetActive(false);
    // Runs on the phase and not on the blender, which has just been switched off.
    StartCoroutine(Finish());
}

// Leaves jar and glass together for a while, then takes the jar away so that the glass stands
// alone for the celebration. The station is looked up again after the wait and may be null.
engine::Routine JuicerCreationPhase::Finish() {
    co_await engine::Wait::Seconds(kProfile.jarSeconds);
    if (engine::GameObject* station = Station()) {
        for (engine::Transform* child : station->GetTransform()->Children()) {
            if (child->GetGameObject()->Name() == "Jar") child->GetGameObject()->SetActive(false);
        }
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClapSound();
    if (confettiEffect) {
        confettiEffect->SetActive(true);
        if (auto* particles = confettiEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    // Both delays count from this moment, so the popup does not wait for the confetti to end or
    // the other way round.
    Invoke("ShowResultpopup", kProfile.popupSeconds, [this] { ShowResultpopup(); });
    Invoke("DisableConfettiEffect", kProfile.confettiSeconds, [this] { DisableConfettiEffect(); });
}

void JuicerCreationPhase::DisablePointer() {
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
}

void JuicerCreationPhase::ShowResultpopup() {
    if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenDecoratePopup();
}

void JuicerCreationPhase::DisableConfettiEffect() {
    if (confettiEffect) confettiEffect->SetActive(false);
}

}  // namespace com::Merrowin::juicer
