#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

// Base of every screen part that fades in and out: the fade of its canvas group, its controls, its back
// buttons, whether it lies visibly inside its canvas, and the panels nested in it.
//
// A fade-out hides the panel and switches its controls off at once; the 0.2 s fade only times
// CallBackOnPanelDeactivate. A fade-in switches the controls on when it completes. Both fades run in the
// fixed step and ignore the time scale.
class UIPanel : public engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    bool IsPanelActive = false;
    bool DisableGameObjectOnActivation = false;
    bool isDirty = true;
    bool isActiveOnStart = true;
    bool CheckForVisiblity = false;
    bool IsVisible = false;
    bool forgivableByHardwareBack = false;
    bool DisableOnBackButton = false;
    std::vector<engine::Ref<engine::Button>> BackButtons;
    std::vector<engine::Ref<UIPanel>> ChildUIPanelCache;
    engine::Event<> OnBecomeVisible;
    engine::Event<> OnBecomeInvisible;
    // One-shot handlers are added here by callers, who clear the list themselves.
    engine::Event<> CallBackOnPanelActivate;
    engine::Event<> CallBackOnPanelDeactivate;

    virtual engine::TweenHandle ShowAnimation();
    virtual engine::TweenHandle HideAnimation();
    virtual void DeactivateControl();
    virtual void ActivateControl();
    virtual void DeactivatePanel(bool quick);
    virtual void ActivatePanel(bool quick);
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    virtual void PressBack();

    void ToggleControls(bool on);
    void CacheUIPanels();
    std::vector<engine::Ref<UIPanel>> GetChildUIPanels(engine::GameObject* object) const;
    bool IsAlphaOn();
    void CheckVisibility();

    engine::CanvasGroup* GetCanvasGroup();
    engine::Canvas* GetCanvas();
    void SetCanvas(engine::Canvas* canvas);
    engine::RectTransform* GetParentRectTransform();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    std::string TweenId(const char* suffix) const;
    void CollectChildPanels(engine::GameObject* object, std::vector<engine::Ref<UIPanel>>& out) const;
    void ChangeVisibility(bool visible);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::RectTransform> parentRect_;
};
