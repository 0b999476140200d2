/*
 * Presents the finished treat. StartPhase plays the cheer and opens the result popup, whose
 * callback runs ShowTreat; that transfers the pictures from the decoration phase's drop spots to
 * the matching display, clones the display and places the clone. The spots are read through
 * IcecreamDecorationPhase's static lookup, so that phase object must still exist by then. The
 * clone belongs to this phase, which destroys it on EndPhase or before making another.
 */
#include "arrangement_games/icecream_maker/IcecreamGameOverPhase.h"

#include <algorithm>
#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "arrangement_games/icecream_maker/IcecreamDecorationPhase.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/AddressableManager.h"

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;
using Table = IcecreamTable;

namespace {

// The display's parts show what landed on the treat's spots of the same names.
void CopyDecoration(engine::GameObject& display, const engine::GameObject* treat) {
    // With no treat group the display keeps the pictures and active flags it already has.
    if (!treat) return;
    for (engine::Transform* part : display.GetTransform()->Children()) {
        engine::Transform* spot = treat->GetTransform()->Find(part->GetGameObject()->Name());
        auto* from = spot ? spot->GetGameObject()->GetComponent<engine::Image>() : nullptr;
        auto* to = part->GetGameObject()->GetComponent<engine::Image>();
        // A part without a spot of the same name, or without an Image on either side, is left as
        // it is.
        if (!from || !to) continue;
        // A spot still empty shows nothing on the finished treat.
        const bool placed = from->Alpha() >= 1.0f;
        part->GetGameObject()->SetActive(placed);
        if (placed) to->SetSprite(from->GetSprite());
    }
}

// The first five parts draw by their sorting orders, the highest in front; the rest stay behind them.
void SortParts(engine::GameObject& copy) {
    // The order is collected before anything moves, because SetAsLastSibling changes the very
    // child list being read.
    std::vector<std::pair<int, engine::Transform*>> sorted;
    const auto& parts = copy.GetTransform()->Children();
    for (std::size_t i = 0; i < parts.size() && i < Table::kResultSortingOrders.size(); ++i)
        sorted.emplace_back(Table::kResultSortingOrders[i], parts[i]);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moving each part to the end in ascending order leaves the highest last. Parts A, B, C with
    // orders 3, 1, 2 end up as B, C, A.
    for (const auto& [order, part] : sorted) part->SetAsLastSibling();
}

}  // namespace

void IcecreamGameOverPhase::OnEnable() {
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveDoneButton(false);
        hud->SetActiveTutorialButton(false);
    }
}

void IcecreamGameOverPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    DialogBoxController* dialogs = DialogBoxController::Instance.Get();
    // Without a dialog controller there is no popup to wait for, so the treat appears at once.
    if (!dialogs) {
        ShowTreat();
        return;
    }
    // The popup may call back after this phase is destroyed; the Ref turns that into no action.
    dialogs->OpenResultScreenPopup([self = engine::Ref<IcecreamGameOverPhase>(this)] {
        if (self) self->ShowTreat();
    });
}

void IcecreamGameOverPhase::ShowTreat() {
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const std::optional<std::size_t> index =
        game ? game->SelectedIndexIn(resultItems.size(), "resultItems") : std::nullopt;
    engine::GameObject* display = index ? resultItems[*index].Get() : nullptr;
    engine::Transform* holder = instantiateItemPos.Get();
    if (!display || !holder) return;
    // ShowTreat can run again without an EndPhase between, so the earlier clone goes first and at
    // most one is tracked.
    if (shown_) engine::Object::Destroy(shown_.Get());
    const int treat = game->SelectedItemId();
    // The display is filled before it is cloned, so the clone starts out with the pictures. The
    // display keeps them too, and the next call overwrites them part by part.
    CopyDecoration(*display, IcecreamDecorationPhase::TreatGroup(treat));
    engine::GameObject* copy = engine::Instantiate(display, holder);
    engine::Transform* placed = copy->GetTransform();
    placed->SetLocalPosition({0, 0, 0});
    const float first = Table::kProfile.resultScale;
    placed->SetLocalScale({first, first, first});
    // Taken before SortParts, since afterwards child 0 may be a different part. The cone hides
    // this one.
    engine::Transform* firstPart = placed->ChildCount() > 0 ? placed->GetChild(0) : nullptr;
    SortParts(*copy);
    if (treat == Table::kCone && firstPart) firstPart->GetGameObject()->SetActive(false);
    copy->SetActive(true);
    const Table::ResultPlace& place = Table::ResultPlaceOf(treat);
    placed->SetLocalPosition(place.position);
    placed->SetLocalScale(place.scale);
    shown_ = copy;
}

void IcecreamGameOverPhase::OnRestartClicked() {
    if (GameController* game = gameController ? gameController.Get() : GameController::Instance()) game->Restart();
}

void IcecreamGameOverPhase::OnExitClicked() {
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene("MainMenu");
}

void IcecreamGameOverPhase::EndPhase() {
    if (shown_) engine::Object::Destroy(shown_.Get());
    // Cleared so that ShownTreat gives nullptr and a later ShowTreat has nothing old to destroy.
    shown_ = nullptr;
    ResultPhase::EndPhase();
}
