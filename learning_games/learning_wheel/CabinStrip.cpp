/*
 * Ties each cabin to its learning panel through the object's name: Spawn writes the panel's index
 * there as text, and IndexOf parses it back.
 */
#include "learning_games/learning_wheel/CabinStrip.h"

#include <charconv>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"

RollerCoasterCabin* CabinStrip::Spawn(const Prefab& prefab, engine::Transform* content, LearningWheelActivity* panel,
                                      std::size_t index) {
    if (!prefab || !content) return nullptr;
    RollerCoasterCabin* cabin = prefab(content);
    if (!cabin || !panel) return nullptr;
    engine::GameObject* object = cabin->GetGameObject();
    // MakeCabin hands its cabins over inactive, so nothing shows until this call.
    object->SetActive(true);
    if (cabin->activityName) cabin->activityName->SetText(Label(panel->GetGameObject()->Name()));
    object->SetName(std::to_string(index));
    if (cabin->Thumbnail) {
        cabin->Thumbnail->SetSprite(panel->Thumbnail);
        cabin->Thumbnail->SetPreserveAspect(true);
    }
    object->GetTransform()->SetSiblingIndex(panel->spawnIndex);
    return cabin;
}

int CabinStrip::IndexOf(const engine::GameObject& cabin) {
    int index = 0;
    const std::string& name = cabin.Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must parse: "12" gives 12, while "12a" stops early and gives 0, the same
    // answer as a cabin really named "0".
    return error == std::errc{} && end == name.data() + name.size() ? index : 0;
}

std::string CabinStrip::Label(std::string name) {
    // Only the first match changes, and 7 is the length of "Animals"; other names pass through
    // untouched.
    if (const auto at = name.find("Animals"); at != std::string::npos) name.replace(at, 7, " Animals");
    return name;
}
