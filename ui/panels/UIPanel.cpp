/*
 * Opens and closes a panel by fading its canvas group, with the state changes hung on the tween's
 * callbacks. Awake starts one of the two fades, and ActivatePanel or DeactivatePanel run later
 * ones. Separately, FixedUpdate can poll the panel's rectangle and alpha, and ChangeVisibility
 * passes a change on to the nested panels. The canvas group, canvas and canvas rectangle are
 * looked up on first use and then cached.
 */
#include "ui/panels/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/UIViewController.h"

namespace {

constexpr const char* kSplashScene = "Splash";

bool InSplashScene() {
    auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == kSplashScene;
}

}  // namespace

void UIPanel::Awake() {
    // In the splash scene a panel starts closed even when isActiveOnStart is set.
    if (InSplashScene() || !isActiveOnStart) {
        if (auto* group = GetCanvasGroup()) group->SetAlpha(0);
        DeactivatePanel(false);
    } else {
        ActivatePanel(false);
    }
    for (const auto& ref : BackButtons) {
        engine::Button* button = ref.Get();
        if (!button) continue;
        // Removes whatever the button did before, so it only steps back. It also keeps a button
        // listed twice from stepping back twice.
        button->OnClick().Clear();
        button->OnClick().Add(this, &UIPanel::PressBack);
    }
}

void UIPanel::FixedUpdate() {
    if (CheckForVisiblity) CheckVisibility();
}

// The instance id keeps panels apart: panel 42 uses "42Activate" and "42Deactivate", so killing
// one panel's fade leaves the others running.
std::string UIPanel::TweenId(const char* suffix) const { return std::to_string(GetInstanceID()) + suffix; }

engine::TweenHandle UIPanel::ShowAnimation() {
    return engine::UiTweens::Fade(GetCanvasGroup(), 1.0f, FadeDuration).SetUpdate(engine::UpdateMode::Fixed, true);
}

engine::TweenHandle UIPanel::HideAnimation() {
    return engine::UiTweens::Fade(GetCanvasGroup(), 0.0f, FadeDuration).SetUpdate(engine::UpdateMode::Fixed, true);
}

void UIPanel::ToggleControls(bool on) {
    if (auto* group = GetCanvasGroup()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
    // Follows the controls, not the alpha: false as soon as closing starts, true only once an
    // animated opening has completed.
    IsPanelActive = on;
}

void UIPanel::ActivateControl() { ToggleControls(true); }

void UIPanel::DeactivateControl() {
    ToggleControls(false);
    // Takes effect on deactivation; ActivatePanel switches the object on again before it fades in.
    if (DisableGameObjectOnActivation) GetGameObject()->SetActive(false);
}

void UIPanel::ActivatePanel(bool quick) {
    auto& tweens = engine::TweenManager::Current();
    engine::CanvasGroup* group = GetCanvasGroup();
    // Killing the group's tweens also drops a fade-out's pending callback; again after the object comes
    // on, in case its first activation ran the set-up, which starts a fade of its own.
    if (group) tweens.KillTarget(group);
    if (!GetGameObject()->ActiveSelf()) {
        GetGameObject()->SetActive(true);
        if (group) tweens.KillTarget(group);
    }
    CacheUIPanels();
    if (quick) {
        if (group) group->SetAlpha(1);
        // Handlers run before IsVisible and the controls change, so they still see the panel's
        // former state. The animated path keeps the same order, with the fade in between.
        CallBackOnPanelActivate.Invoke();
        IsVisible = true;
        ActivateControl();
        return;
    }
    // ShowAnimation and HideAnimation are virtual, so a derived panel's fade-out may not target
    // the group; killing by id catches that one too.
    tweens.Kill(TweenId("Deactivate"));
    // The tween can outlive the panel, so its callbacks hold a Ref and test it before use.
    engine::Ref<UIPanel> self(this);
    ShowAnimation()
        .OnStart([self] {
            if (self) self->CallBackOnPanelActivate.Invoke();
        })
        .OnComplete([self] {
            if (!self) return;
            self->IsVisible = true;
            self->ActivateControl();
        })
        .SetId(TweenId("Activate"));
}

void UIPanel::DeactivatePanel(bool quick) {
    CacheUIPanels();
    DeactivateControl();
    engine::CanvasGroup* group = GetCanvasGroup();
    if (quick) {
        if (group) group->SetAlpha(0);
        CallBackOnPanelDeactivate.Invoke();
        IsVisible = false;
        return;
    }
    // A fade-in left running would complete later and switch the controls of a closed panel back
    // on.
    engine::TweenManager::Current().Kill(TweenId("Activate"));
    engine::Ref<UIPanel> self(this);
    HideAnimation()
        .OnComplete([self] {
            if (!self) return;
            self->CallBackOnPanelDeactivate.Invoke();
            self->IsVisible = false;
        })
        .SetId(TweenId("Deactivate"));
    // Gone at once: the fade only times the callback.
    if (group) group->SetAlpha(0);
}

// A panel with DisableOnBackButton closes itself and leaves the view stack alone. Otherwise the
// controller steps back from its top view, whichever panel that is.
void UIPanel::PressBack() {
    UIViewController* views = UIViewController::Instance();
    if (DisableOnBackButton) {
        DeactivatePanel(false);
    } else if (views) {
        views->Back();
    }
}

void UIPanel::CacheUIPanels() {
    // The list is built once. Nested panels added later are noticed only after isDirty is set to
    // true again.
    if (!isDirty) return;
    ChildUIPanelCache = GetChildUIPanels(GetGameObject());
    isDirty = false;
}

std::vector<engine::Ref<UIPanel>> UIPanel::GetChildUIPanels(engine::GameObject* object) const {
    std::vector<engine::Ref<UIPanel>> found;
    if (object) CollectChildPanels(object, found);
    return found;
}

// Depth first, nested panels before the one that holds them: children A (holding A1) and B give
// A1, A, B. With a plain object between A and B, B is not reached.
void UIPanel::CollectChildPanels(engine::GameObject* object, std::vector<engine::Ref<UIPanel>>& out) const {
    for (engine::Transform* child : object->GetTransform()->Children()) {
        auto* panel = child->GetGameObject()->GetComponent<UIPanel>();
        // The walk of a level ends at its first child that is no panel.
        if (!panel) return;
        CollectChildPanels(child->GetGameObject(), out);
        out.emplace_back(panel);
    }
}

// Reads this panel's own group only; the alpha of an ancestor's group is not considered.
bool UIPanel::IsAlphaOn() {
    engine::CanvasGroup* group = GetCanvasGroup();
    return group && group->Alpha() > 0;
}

void UIPanel::CheckVisibility() {
    auto* area = GetParentRectTransform();
    auto* own = engine::RectTransform::Of(GetGameObject());
    // Without a canvas rectangle or one of its own, the panel keeps its last visibility.
    if (!area || !own) return;
    const engine::Rect bounds = area->WorldRect();
    // The tests below are strict, so touching edges count as inside: with bounds starting at x =
    // 0, a panel spanning -300 to 0 is inside, one spanning -300 to -10 is outside.
    const engine::Rect panel = own->WorldRect();
    // Half out of the canvas still counts as inside; only wholly outside does not.
    const bool inside =
        !(panel.XMax() < bounds.x || panel.YMax() < bounds.y || panel.x > bounds.XMax() || panel.y > bounds.YMax());
    ChangeVisibility(inside && IsAlphaOn());
}

void UIPanel::ChangeVisibility(bool visible) {
    // Events fire on a change only. ActivatePanel and DeactivatePanel write IsVisible themselves,
    // so a later check that agrees with them raises nothing.
    if (IsVisible == visible) return;
    IsVisible = visible;
    CacheUIPanels();
    // The cache already holds every level the walk reached, so no recursion is needed. The
    // children take this panel's state without a bounds check of their own, and are notified even
    // if they already had it.
    for (const auto& ref : ChildUIPanelCache) {
        UIPanel* child = ref.Get();
        if (!child) continue;
        child->IsVisible = visible;
        if (visible) {
            child->OnBecomeVisible.Invoke();
            child->OnVisible();
        } else {
            child->OnBecomeInvisible.Invoke();
            child->OnInvisible();
        }
    }
    if (visible) {
        // For the panel itself the virtual hook runs before the event; for the children above it
        // is the other way round.
        OnVisible();
        OnBecomeVisible.Invoke();
    } else {
        OnInvisible();
        OnBecomeInvisible.Invoke();
    }
}

engine::CanvasGroup* UIPanel::GetCanvasGroup() {
    if (auto* cached = canvasGroup_.Get()) return cached;
    engine::GameObject* object = GetGameObject();
    engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
    // The fades pass the result on unchecked, so a panel without a group is given one here.
    if (!group) group = object->AddComponent<engine::CanvasGroup>();
    canvasGroup_ = group;
    return group;
}

engine::Canvas* UIPanel::GetCanvas() {
    // A failed search leaves the Ref empty, so the next call searches again.
    if (auto* cached = canvas_.Get()) return cached;
    engine::GameObject* root = GetTransform()->Root()->GetGameObject();
    engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    if (!canvas) canvas = root->GetComponentInChildren<engine::Canvas>(true);
    canvas_ = canvas;
    return canvas;
}

void UIPanel::SetCanvas(engine::Canvas* canvas) {
    canvas_ = canvas;
    // This rectangle belongs to the former canvas; clearing it makes GetParentRectTransform derive
    // it from the new one.
    parentRect_ = nullptr;
}

engine::RectTransform* UIPanel::GetParentRectTransform() {
    if (auto* cached = parentRect_.Get()) return cached;
    engine::Canvas* canvas = GetCanvas();
    parentRect_ = canvas ? engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
    return parentRect_.Get();
}
