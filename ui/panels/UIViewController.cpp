/*
 * Keeps the open panels in a list whose back is the current view, and opens or closes panels as
 * entries come and go. Activate pushes, Back removes one view (or all, from a base view), and
 * ShowBaseView and Flush unwind several. Listeners learn through OnLandedOnLastPanel where the
 * stack stands.
 */
#include "ui/panels/UIViewController.h"

#include "engine/core/Log.h"
#include "ui/utilities/DelegatesExtensions.h"
#include "ui/panels/UIPanel.h"

void UIViewController::Hide(const ViewInformation& view) {
    if (UIPanel* panel = view.mPanel.Get()) panel->DeactivatePanel(false);
}

void UIViewController::Activate(UIPanel* panel, UIType type, std::function<void()> callback) {
    if (!panel) return;
    const ViewInformation view{type, engine::Ref<UIPanel>(panel)};
    // Compares panels only, so reopening the top panel does nothing even with another type, and
    // the callback is not run.
    if (!mPanelStack.empty() && mPanelStack.back() == view) return;
    switch (type) {
        case UIType::StackedView:
            OnLandedOnLastPanel.Invoke(false);
            break;
        case UIType::BaseView:
            OnLandedOnLastPanel.Invoke(true);
            break;
        case UIType::NormalView:
            OnLandedOnLastPanel.Invoke(false);
            if (!mPanelStack.empty()) Hide(mPanelStack.back());
            break;
    }
    // A panel lies in the stack once at most: opening A on [A, B, C] gives [B, C, A], with A's new
    // type.
    mPanelStack.remove(view);
    mPanelStack.push_back(view);
    panel->ActivatePanel(false);
    DelegatesExtensions::SafeInvoke(callback);
}

void UIViewController::Back() {
    if (mPanelStack.empty()) return;
    // A copy, since pop_back destroys the entry while its type and panel are still in use.
    const ViewInformation top = mPanelStack.back();
    switch (top.mType) {
        case UIType::StackedView:
            engine::Log::AppInfo("Deactivated Stacked Panel");
            Hide(top);
            mPanelStack.pop_back();
            // The view below was not hidden by a stacked one, so it needs no activation.
            OnLandedOnLastPanel.Invoke(mPanelStack.size() == 1);
            break;
        case UIType::NormalView: {
            engine::Log::AppInfo("Deactivated A Normal View");
            Hide(top);
            mPanelStack.pop_back();
            if (mPanelStack.empty()) return;
            const ViewInformation& next = mPanelStack.back();
            if (UIPanel* panel = next.mPanel.Get()) panel->ActivatePanel(false);
            OnLandedOnLastPanel.Invoke(next.mType == UIType::BaseView && mPanelStack.size() == 1);
            break;
        }
        case UIType::BaseView:
            engine::Log::AppInfo("Flushing All Views");
            Flush();
            break;
    }
}

void UIViewController::ShowBaseView() {
    // Without a base view in the stack, this empties it.
    while (!mPanelStack.empty() && mPanelStack.back().mType != UIType::BaseView) {
        const ViewInformation top = mPanelStack.back();
        mPanelStack.pop_back();
        Hide(top);
    }
    OnLandedOnLastPanel.Invoke(true);
}

void UIViewController::Flush() {
    while (!mPanelStack.empty()) {
        const ViewInformation top = mPanelStack.back();
        // Popped before hiding, so code run by DeactivatePanel sees the stack without this view.
        mPanelStack.pop_back();
        Hide(top);
    }
}
