/*
 * Swaps the play button's sprite with the toggle, quits the app on Yes, and animates the page's
 * entry. The entry runs in a fixed order: objects are put at their starts, the canvas group is
 * made transparent and faded in, and the moves are created with growing delays. A missing object,
 * canvas group or tween manager costs only its own part of the motion.
 */
#include "ui/kit/TermsAndConditionsUIPanel.h"

#include <algorithm>
#include <cstddef>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/UXTweensManager.h"
#include "ui/pages/GameInitializer.h"

namespace Kestrelwood::UI {

void TermsAndConditionsUIPanel::OnPageClosed() {
    Page::OnPageClosed();
    Common::GameInitializer::onAndroidBackClickedEvent.Remove(this, &TermsAndConditionsUIPanel::BackKeyPressed);
}

void TermsAndConditionsUIPanel::OnClickYes() {
    if (auto* application = engine::Application::Current()) application->Quit();
}

void TermsAndConditionsUIPanel::OnToggleChanged() {
    const engine::Toggle* toggle = _termsAndConditionsToggle.Get();
    engine::Image* button = _buttonImage.Get();
    if (!toggle || !button) {
        engine::Log::Error("TermsAndConditionsUIPanel \"" + Name() + "\" lacks its toggle or button image");
        return;
    }
    button->SetSprite(toggle->IsOn() ? _goldenButton : _greyButton);
}

engine::Routine TermsAndConditionsUIPanel::EntryRoutine() {
    co_await engine::Wait::EndOfFrame();

    // Lists of different lengths move only the objects that have a partner.
    const std::size_t starts = std::min(_movingObjs.size(), _movingObjsFrom.size());
    // Starts are set before the moves are created, so the glides do not begin from the old places;
    // an object without a start glides from where it stands.
    for (std::size_t i = 0; i < starts; ++i) {
        engine::GameObject* object = _movingObjs[i].Get();
        const engine::GameObject* from = _movingObjsFrom[i].Get();
        if (object && from) object->GetTransform()->SetPosition(from->GetTransform()->Position());
    }

    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        // Set at once, so the page is already transparent when the fade begins.
        group->SetAlpha(0);
        engine::UiTweens::Fade(group, 1, kFadeSeconds).SetEase(engine::Ease::InOutExpo).SetUpdate(true);
    }

    const Common::UXTweensManager* tweens = Common::UXTweensManager::instance();
    if (!tweens)
        engine::Log::Error("TermsAndConditionsUIPanel: no UXTweensManager in the scene, moves keep the default ease");
    const std::size_t ends = std::min(_movingObjs.size(), _movingObjsTo.size());
    for (std::size_t i = 0; i < ends; ++i) {
        engine::GameObject* object = _movingObjs[i].Get();
        const engine::GameObject* to = _movingObjsTo[i].Get();
        if (!object || !to) continue;
        engine::TweenHandle move =
            engine::TransformTweens::Move(object->GetTransform(), to->GetTransform()->Position(), kMoveSeconds);
        // The delay follows the index: object 0 moves at once, object 2 after 0.2 s, arriving at
        // 0.6 s. A skipped pair leaves its gap in the sequence.
        move.SetDelay(static_cast<double>(i) * kMoveStaggerSeconds);
        if (tweens) move.SetEase(tweens->objTweenAnimLTT());
    }
}

}  // namespace Kestrelwood::UI
