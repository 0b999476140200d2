#pragma once

#include <functional>
#include <list>

#include "engine/core/Event.h"
#include "foundation/singletons/GenericSingleton.h"
#include "ui/panels/UIType.h"
#include "ui/panels/ViewInformation.h"

class UIPanel;

// The scene's stack of panels opened on top of each other, stepped back one view at a time. One per
// scene, made on first use.
class UIViewController : public GenericSingleton<UIViewController> {
public:
    // True when the stack has come down to (or opened) its base view, false when a view went on top.
    engine::Event<bool> OnLandedOnLastPanel;

    void Activate(UIPanel* panel, UIType type, std::function<void()> callback = nullptr);
    void Back();
    void ShowBaseView();
    void Flush();

    const std::list<ViewInformation>& PanelStack() const { return mPanelStack; }

private:
    static void Hide(const ViewInformation& view);

    std::list<ViewInformation> mPanelStack;
};
