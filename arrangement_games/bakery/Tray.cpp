/*
 * Plays the pouring step, with the object's name choosing the path. The cupcake and cookie trays
 * go through PourSwitch, which calls itself again by timer, once per pour, with a counter as its
 * only memory of progress. Any other tray tips its bowl once. All paths end in MoveOn, which puts
 * up the finished look and advances the recipe, and OnChangeState then tidies the pictures. The
 * mixing step also calls in here, to show the batter before any pouring begins.
 */
#include "arrangement_games/bakery/Tray.h"

#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Color.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Indexes outside the list are ignored, so a scene may set fewer pictures than there are pours.
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool shown) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) Show(list[static_cast<std::size_t>(index)], shown);
}

// A pour tips the bowl over the tray.
void Tip(engine::GameObject* pour) {
    // A pour that was not switched on gets no tween, so callers show it before tipping it.
    if (!pour || !pour->ActiveSelf()) return;
    pour->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    engine::TransformTweens::LocalRotate(pour->GetTransform(), {0, 0, -40}, 0.4);
}

}  // namespace

void Tray::OnStateStart() {
    State::OnStateStart();
    BindElement();
    // Cleared on entry because MoveOn and PourSwitch both refuse to run while it is set.
    ended_ = false;
    Show(disableImg, false);
    if (engine::Image* full = img.Get()) full->SetEnabled(true);
    PlayPourSound(1.0);
    StartCoroutine(StartPouring());
}

// Waits first, so the tray is seen on its own before the batter comes. The single pour hides the
// bowl's objects before showing the pour, or two bowls would be visible.
engine::Routine Tray::StartPouring() {
    co_await engine::Wait::Seconds(BakeryTable::kProfile.pourStartSeconds);
    if (Name() == kCupcakeTray) {
        CupcakePourSwitch();
    } else if (Name() == kCookieTray) {
        CookiePourSwitch();
    } else {
        // The pour carries the bowl itself: the bowl on the counter goes with the batter in it.
        for (const auto& object : disableObjets) Show(object, false);
        Show(anim, true);
        Tip(anim.Get());
        Invoke("MoveOn", BakeryTable::kProfile.trayMoveOnSeconds, [this] { MoveOn(); });
    }
}

void Tray::CupcakePourSwitch() {
    PourSwitch(CupCakeBatterObjects, CupCakeBatterAnimObj, BatterAnimCounter, kCupcakeLastPour);
}

void Tray::CookiePourSwitch() {
    PourSwitch(CookieBatterObjects, CookieBatterAnimObj, CookieAnimCounter, kCookieLastPour);
}

// Each call finishes pour n - 1 and starts pour n. For the cupcake tray, lastPour is 3: the call
// with n = 0 only starts a pour, n = 1 to 3 fill cups 0 to 2 and start the next pour, and n = 4
// fills cup 3 and schedules MoveOn. The counter is a reference to the tray's own field, so it
// keeps its value between the timed calls.
void Tray::PourSwitch(std::vector<engine::Ref<engine::GameObject>>& filled,
                      std::vector<engine::Ref<engine::GameObject>>& pours, int& counter, int lastPour) {
    if (ended_) return;
    // All pours are hidden first, so at most one is visible at a time.
    for (const auto& pour : pours) Show(pour, false);
    const int n = counter;
    if (n > lastPour) {
        ShowAt(filled, n - 1, true);
        Invoke("MoveOn", BakeryTable::kProfile.trayMoveOnSeconds, [this] { MoveOn(); });
        return;
    }
    if (n == 0) FirstPourSetUp();
    if (n > 0) ShowAt(filled, n - 1, true);
    ShowAt(pours, n, true);
    if (n >= 0 && static_cast<std::size_t>(n) < pours.size()) Tip(pours[static_cast<std::size_t>(n)].Get());
    PlayPourSound(1.0);
    ++counter;
    // The pour's end starts the next one.
    const bool cupcake = &counter == &BatterAnimCounter;
    // The address of the counter tells which tray is pouring; only that flag is captured, so the
    // timer does not hold a reference to the parameters, which end with this call.
    Invoke("PourEnded", BakeryTable::kProfile.pourSeconds, [this, cupcake] {
        if (cupcake) {
            CupcakePourSwitch();
        } else {
            CookiePourSwitch();
        }
    });
}

// Swaps the entry picture for the tray being filled and empties the bowl. It belongs to the first
// pour only, as later pours build on this look.
void Tray::FirstPourSetUp() {
    if (engine::Image* full = img.Get()) full->SetEnabled(false);
    Show(disableImg, true);
    for (const auto& object : disableObjets) Show(object, false);
    TakeShape();
}

// Copies the rectangle of transformToSet onto the picture, then changes its sprite. The values are
// absolute, so running it at the first pour and again in MoveOn gives the same result. Either half
// is skipped when its source is unset.
void Tray::TakeShape() {
    engine::Image* picture = imagetoChange.Get();
    if (!picture) return;
    const auto* from = transformToSet ? engine::RectTransform::Of(transformToSet.Get()) : nullptr;
    if (auto* to = engine::RectTransform::Of(picture->GetGameObject()); to && from) {
        to->SetAnchorMin(from->AnchorMin());
        to->SetAnchorMax(from->AnchorMax());
        to->SetAnchoredPosition(from->AnchoredPosition());
        to->SetSizeDelta(from->SizeDelta());
    }
    if (spriteToSet) picture->SetSprite(spriteToSet);
}

void Tray::MoveOn() {
    if (ended_) return;
    // Set before anything else happens, so a second timer finds the step ended and the recipe
    // advances once.
    ended_ = true;
    if (disableImg) disableImg->GetTransform()->SetLocalScale({1, 1, 1});
    if (Name() == kCupcakeTray) {
        for (int i = 0; i < 3; ++i) ShowAt(CupCakeBatterObjects, i, true);
    } else if (Name() == kCookieTray) {
        ShowAt(CookieBatterObjects, 0, true);
    }
    // Hiding comes before showing, so an object in both lists ends up visible.
    for (const auto& object : disableObjets) Show(object, false);
    for (const auto& object : enableObjects) Show(object, true);
    TakeShape();
    BakeryGameController::MoveToNextStep();
}

void Tray::OnChangeState() {
    if (engine::Image* full = img.Get()) full->SetEnabled(false);
    Show(anim, false);
    Show(disableImg, true);
}

void Tray::ShowBatterInBowl() {
    // Relies on the list order: the first entry must be the batter. The later pour hides the whole
    // list, and the batter with it.
    if (disableObjets.empty() || !disableObjets.front()) return;
    engine::GameObject* batter = disableObjets.front().Get();
    batter->SetActive(true);
    if (auto* picture = batter->GetComponent<engine::Image>()) picture->SetColor(engine::Color::White());
    // The batter swirls while it is mixed.
    engine::TransformTweens::PunchScale(batter->GetTransform(), {0.08f, 0.08f, 0}, 5.0, 6);
}

void Tray::PlayPourSound(double delay) {
    Invoke("PourSound", delay, [] {
        if (auto* audio = MerrowinAudioController::Instance()) audio->PouringSound();
    });
}
