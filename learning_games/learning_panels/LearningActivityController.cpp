/*
 * Shows one learning panel at a time and steps through the categories with a single button. Start
 * collects the panels, closes them and opens the one for CurrentActivity; each click then closes
 * the current panel, moves the index on and opens the next. The index, not the panel list, drives
 * the order.
 */
#include "learning_games/learning_panels/LearningActivityController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "ui/scene_loading/EScenes.h"
#include "ui/scene_loading/UISceneLoader.h"

// Wraps after the last category: 16 gives 0. A negative result also falls back to 0.
int LearningActivityController::NextActivity(int current) {
    const int next = current + 1;
    return next >= kLearningWheelActivityCount || next < 0 ? 0 : next;
}

void LearningActivityController::Start() {
    if (SwitchButton) {
        // The Ref lets a click that comes after the controller is gone do nothing.
        SwitchButton->OnClick().Add([self = engine::Ref<LearningActivityController>(this)] {
            if (self) self->OnClickActivitySwitch();
        });
    }
    ShowLabel();
    GetAllActivities();
    // Closes every panel found, so that just the current one is open afterwards.
    for (const auto& panel : AllActivities)
        if (panel) panel->DeactivatePanel(false);
    if (LearningWheelActivity* panel = PanelOf(CurrentActivity)) panel->ActivatePanel(false);
}

void LearningActivityController::GetAllActivities() {
    // Cleared first, so a second call does not list panels twice.
    AllActivities.clear();
    for (LearningWheelActivity* panel : engine::GameObject::FindObjectsOfType<LearningWheelActivity>())
        AllActivities.emplace_back(panel);
}

void LearningActivityController::OnClickActivitySwitch() {
    if (LearningWheelActivity* panel = PanelOf(CurrentActivity)) panel->DeactivatePanel(false);
    CurrentActivity = NextActivity(CurrentActivity);
    ShowLabel();
    // A category the scene has no panel for shows nothing until the next switch.
    if (LearningWheelActivity* panel = PanelOf(CurrentActivity)) panel->ActivatePanel(false);
}

void LearningActivityController::ExitActivity() {
    if (auto* loader = UISceneLoader::Instance())
        loader->LoadScene(EnumeratorExtensions::GetDescription(EScenes::MainMenu), false);
}

// The first match wins if two panels share a category.
LearningWheelActivity* LearningActivityController::PanelOf(int activity) const {
    for (const auto& panel : AllActivities)
        if (panel && static_cast<int>(panel->ActivityName) == activity) return panel.Get();
    return nullptr;
}

void LearningActivityController::ShowLabel() {
    if (!SwitchButton) return;
    if (auto* label = SwitchButton->GetGameObject()->GetComponentInChildren<engine::Text>(true))
        label->SetText(std::string(LearningWheelActivityName(static_cast<ELearningWheelActivities>(CurrentActivity))));
}
