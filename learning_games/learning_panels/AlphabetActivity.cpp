/*
 * Gives the panel's items their letters first and only then runs the wheel's own Start.
 */
#include "learning_games/learning_panels/AlphabetActivity.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void AlphabetActivity::Start() {
    constexpr std::string_view letters = kAlphabets;
    engine::Transform* parent = ItemParent()->GetTransform();
    // The shorter of the two wins: 10 items get A to J, while with 30 items the last four keep
    // their names and labels.
    const int count = std::min(parent->ChildCount(), static_cast<int>(letters.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = parent->GetChild(i)->GetGameObject();
        const std::string letter(1, letters[static_cast<std::size_t>(i)]);
        if (auto* label = child->GetComponentInChildren<engine::Text>(true)) label->SetText(letter);
        child->SetName(letter);
    }
    LearningWheelActivity::Start();
}
