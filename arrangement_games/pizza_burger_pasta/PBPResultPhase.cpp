/*
 * Shows the finished dish when the result phase starts and undoes it when the phase ends.
 * StartPhase hides the play buttons, copies the chosen dish under itemPos, sizes it by kind,
 * starts its animation and changes the sorting order of commonCanvas. EndPhase restores that
 * order, destroys the copy and brings back the tutorial and back buttons. `placeholder` links the
 * two: it holds the copy from one call to the other.
 */
#include "arrangement_games/pizza_burger_pasta/PBPResultPhase.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnim.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "arrangement_games/pizza_burger_pasta/PastaAnim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scenery/AnimateObjects.h"

using com::Merrowin::Core::GameHUDManager;

namespace {

// Searches depth first, testing a child before its descendants and its later siblings, so the
// first match in that order wins. The root's own name is not tested, and the root must not be
// null.
engine::GameObject* Child(engine::GameObject* root, std::string_view name) {
    for (engine::Transform* child : root->GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == name) return child->GetGameObject();
        if (engine::GameObject* deeper = Child(child->GetGameObject(), name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void PBPResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(false);
        hud->SetActiveDoneButton(false);
        hud->SetActiveBackButton(false);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) dialogs->OpenResultScreenPopup();

    PBPGameController* cook = PBPGameController::instance.Get();
    const std::optional<std::size_t> chosen =
        cook ? cook->SelectedIndexIn(cook->placeholdersAnim.size(), "placeholdersAnim") : std::nullopt;
    // Without a valid choice this is -1 and `item` is null, so the block below is skipped and -1
    // never reaches the pizza's branch.
    const int dish = chosen ? static_cast<int>(*chosen) : -1;
    item = chosen ? cook->placeholdersAnim[*chosen].Get() : nullptr;
    if (item && itemPos) {
        engine::GameObject* copy = engine::Instantiate(item.Get(), itemPos.Get(), false);
        placeholder = copy;
        // Removed at once, inactive children included, so that no mover is left to shift the copy
        // after it is placed and switched on below.
        for (AnimateObjects* moving : copy->GetComponentsInChildren<AnimateObjects>(true))
            engine::Object::DestroyImmediate(moving);
        engine::Transform* at = copy->GetTransform();
        at->SetLocalPosition({0, 0, 0});
        const PBPTable::Profile& profile = PBPTable::kProfile;
        if (dish == PBPGameController::kBurger) {
            at->SetLocalPosition({profile.burgerResultX, 0, 0});
            at->SetLocalScale({profile.smallResultScale, profile.smallResultScale, 1});
        } else if (dish == PBPGameController::kPasta) {
            at->SetLocalScale({profile.smallResultScale, profile.smallResultScale, 1});
        } else {
            // The pizza stays at full size in the anchor's units; the other two are shrunk to
            // smallResultScale, and the burger is also moved sideways.
            at->SetLocalScale({1, 1, 1});
        }
        // The scene builds its dishes switched off, so the copy is switched on explicitly, and
        // before its animation is started.
        copy->SetActive(true);
        if (dish == PBPGameController::kPasta) {
            if (auto* pasta = copy->GetComponent<PastaAnim>()) pasta->StartAnim();
        } else if (dish == PBPGameController::kBurger) {
            // Shown explicitly, so the served burger has its top even if the bun was still hidden
            // on the source dish.
            if (engine::GameObject* top = Child(copy, "Top Bun")) top->SetActive(true);
            if (auto* burger = copy->GetComponent<BurgerAnim>()) burger->StartAnim();
        }
    }
    if (engine::Canvas* canvas = commonCanvas.Get()) canvas->SetSortingOrder(PBPTable::kProfile.resultCanvasOrder);
}

void PBPResultPhase::EndPhase() {
    ResultPhase::EndPhase();
    if (engine::Canvas* canvas = commonCanvas.Get()) canvas->SetSortingOrder(PBPTable::kProfile.playCanvasOrder);
    // Destroyed immediately, so the next result starts with an empty anchor. The Done button is
    // not restored below, because the cook shows it when the next dish is ready.
    if (engine::GameObject* copy = placeholder.Get()) engine::Object::DestroyImmediate(copy);
    placeholder = nullptr;
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(true);
        hud->SetActiveBackButton(true);
    }
}
