/*
 * Counts the taps on a shown vase and opens the panel of looks on the second. The first tap starts
 * Counter, which sets the count back to zero when the window runs out. The opened panel gets an
 * action that leads back to ChangeImage.
 */
#include "arrangement_games/flower_shop/OpenVaseSelection.h"

#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "arrangement_games/flower_shop/VasePanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

void OpenVaseSelection::OpenPanel() {
    const engine::Image* vase = img.Get();
    // No vase shown yet: nothing to restyle.
    if (!vase || vase->Alpha() <= 0.0f) return;
    const int old = count;
    count = old + 1;
    // The first tap finds 0, leaves 1 and starts the window; a second in time finds 1 and goes on
    // to open. A later one finds 0 again and counts as a first.
    if (old != 1) {
        if (counter_) StopCoroutine(counter_);
        counter_ = StartCoroutine(Counter());
        return;
    }
    if (counter_) StopCoroutine(counter_);
    counter_ = {};
    count = 0;
    engine::GameObject* shown = panel.Get();
    if (!shown) return;
    shown->SetActive(true);
    if (auto* looks = shown->GetComponent<VasePanel>()) {
        // Replaced at each opening, so the look goes to the vase tapped last; the Ref makes it do
        // nothing once that vase is gone.
        looks->action = [self = engine::Ref<OpenVaseSelection>(this)](const engine::SpritePtr& sprite) {
            if (self) self->ChangeImage(sprite);
        };
    }
}

engine::Routine OpenVaseSelection::Counter() {
    co_await engine::Wait::Seconds(FlowerShopTable::kProfile.doubleTapSeconds);
    count = 0;
    counter_ = {};
}

void OpenVaseSelection::ChangeImage(const engine::SpritePtr& sprite) {
    if (engine::Image* vase = img.Get(); vase && sprite) vase->SetSprite(sprite);
}
