/*
 * Holds the scene-wide services of the ice-cream game: the instance other classes look up, the
 * quit popup, the choice of a drop effect and the stopping of clips on Done. The drag handler asks
 * it for an effect after each good drop and reads the placed pictures through its inventoryLoader.
 * Its Done hook just stops the treat's animations; the decoration phase has its own listener that
 * advances the game.
 */
#include "arrangement_games/icecream_maker/IcecreamGameController.h"

#include "activity_framework/SceneHooks.h"
#include "arrangement_games/icecream_maker/IceCandyAnimations.h"
#include "arrangement_games/icecream_maker/IceConeAnimations.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "arrangement_games/icecream_maker/StrawberryIceAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BaseScene.h"
#include "ui/popups/QuitPopup.h"

void IcecreamGameController::RegisterSceneHooks() {
    // The instance is looked up at the press, not captured, so the hook may outlive a controller
    // and still serve the next one.
    com::Merrowin::Core::SceneHooks::For(kSceneName).donePressed = [] {
        if (IcecreamGameController* game = instance.Get()) game->DoneClicked();
    };
}

void IcecreamGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
    audioManager = MerrowinAudioController::Instance();
}

void IcecreamGameController::OnDestroyChild() {
    BaseGameController::OnDestroyChild();
    if (instance.Get() == this) instance = nullptr;
}

void IcecreamGameController::OnBackButton() {
    BaseScene* host = engine::GameObject::FindObjectOfType<BaseScene>();
    if (!host) {
        engine::Log::Error(std::string("IcecreamGameController: no popup host for ") + kQuitPopup);
        return;
    }
    host->OpenPopup<Merrowin::Game::Popups::QuitPopup>(kQuitPopup);
}

const engine::Template* IcecreamGameController::GetRandomEffect() {
    const int count = static_cast<int>(Effects.size());
    if (count == 0) {
        engine::Log::Error("IcecreamGameController: no effect to pick from");
        return nullptr;
    }
    // One template can only repeat; with more, the draw leaves the last pick out, so it always ends.
    int pick = 0;
    if (count > 1) {
        // An index that no longer fits, as after Effects has shrunk, counts as 0.
        const int last = PrevRandomVal >= 0 && PrevRandomVal < count ? PrevRandomVal : 0;
        pick = engine::Random::Range(0, count - 1);
        // Stepping over the last pick avoids a redraw. With 4 effects and last pick 1, draws 0, 1,
        // 2 become 0, 2, 3. This relies on Range leaving out its upper bound.
        if (pick >= last) ++pick;
    }
    PrevRandomVal = pick;
    return Effects[static_cast<std::size_t>(pick)].get();
}

void IcecreamGameController::DoneClicked() {
    // Each animation class is reached through its own Instance, which may be empty; any id other
    // than cone or lolly takes the cup's branch.
    const int treat = SelectedItemId();
    if (treat == IcecreamTable::kCone) {
        if (IceConeAnimations* cone = IceConeAnimations::Instance.Get()) cone->DisableAllAnimator();
    } else if (treat == IcecreamTable::kLolly) {
        if (IceCandyAnimations* lolly = IceCandyAnimations::Instance.Get()) lolly->DisableAllAnimator();
    } else if (StrawberryIceAnimation* cup = StrawberryIceAnimation::Instance.Get()) {
        cup->DisableAllAnimator();
    }
}
