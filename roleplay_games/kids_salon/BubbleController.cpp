/*
 * Switches the groups of pictures on one kid's hair to the state that follows each washing tool.
 * FinishTool chooses the groups by tool name; unset entries are skipped throughout.
 */
#include "roleplay_games/kids_salon/BubbleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

BubbleController* BubbleController::Of(engine::GameObject* root) {
    return root ? root->GetComponent<BubbleController>() : nullptr;
}

void BubbleController::ShowAllBubbles() {
    engine::Log::Info("show all the bubbles is showing is up");
    for (const auto& image : enableItems) {
        if (image) image->SetEnabled(true);
    }
}

void BubbleController::HidelAlllBubbles() {
    engine::Log::Info("hide all the bubbles is showing is up");
    for (const auto& image : enableItems) {
        if (image) image->SetEnabled(false);
    }
}

namespace {

void Enable(const std::vector<engine::Ref<engine::Image>>& images, bool enabled) {
    for (const auto& image : images) {
        if (image) image->SetEnabled(enabled);
    }
}

}  // namespace

// Each tool undoes what an earlier one left: Shower hides the foam of Shampoo and shows water,
// HairDryer swaps the water for frizz and shine, and Comb clears both. Names match exactly, and
// any other name changes nothing.
void BubbleController::FinishTool(const std::string& tool) {
    if (tool == "Shampoo") {
        ShowAllBubbles();
    } else if (tool == "Shower") {
        HidelAlllBubbles();
        for (const auto& object : dirt) {
            if (object) object->SetActive(false);
        }
        Enable(water, true);
    } else if (tool == "HairDryer") {
        Enable(water, false);
        Enable(frizz, true);
        Enable(shine, true);
    } else if (tool == "Comb") {
        Enable(frizz, false);
        Enable(shine, false);
    }
}
