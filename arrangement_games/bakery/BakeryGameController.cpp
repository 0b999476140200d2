#include "arrangement_games/bakery/BakeryGameController.h"

#include <string_view>

#include "activity_framework/GameHUDManager.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace {

struct Cream {
    std::string_view name;
    engine::Color tint;
};
constexpr Cream kCreams[] = {
    {"Chocolate Cream", {0.48f, 0.29f, 0.17f, 1}},
    {"Black Current Cream", {0.42f, 0.18f, 0.42f, 1}},
};

struct Size {
    std::string_view name;
    engine::Vector3 scale;
};
constexpr Size kSizes[] = {
    {"Cake Sticker", {0.5f, 0.5f, 0.5f}},
    {"Cake Ribbon", {1.03f, 1, 1}},
    {"Cupcake Sticker", {0.75f, 0.75f, 0.75f}},
    {"Cupcake Ribbon", {1.1f, 1.1f, 1.1f}},
};

}  // namespace

engine::Color BakeryGameController::ChangeColorForCream(const std::string& creamName) {
    for (const Cream& cream : kCreams) {
        if (cream.name == creamName) return cream.tint;
    }
    return engine::Color::White();
}

engine::Vector3 BakeryGameController::ChangeSizeForBowAndSticker(const engine::GameObject* target,
                                                                 const std::string& itemName) {
    for (const Size& size : kSizes) {
        if (size.name == itemName) return size.scale;
    }
    return target ? target->GetTransform()->LocalScale() : engine::Vector3::One();
}

void BakeryGameController::CheckBowlIsFull(engine::GameObject* ingredient) {
    if (!ingredient) return;
    bowlContents.push_back(ingredient->Name());
    ingredient->SetActive(false);
}

void BakeryGameController::CheckForDecorationComplete(const std::string& categoryName) {
    decoratedCategories_.insert(categoryName);
    const auto* loader = decorationInventory.Get();
    if (!loader) return;
    for (const auto& category : loader->getMenuData()) {
        if (decoratedCategories_.count(category.name) == 0) return;
    }
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
}

engine::GameObject* BakeryGameController::GetRandomEffect() {
    if (effects.empty()) {
        engine::Log::Error("BakeryGameController: no celebration effect to pick from");
        return nullptr;
    }
    const int count = static_cast<int>(effects.size());
    int pick = 0;
    if (count > 1 && lastEffect_ < 0) {
        pick = engine::Random::Range(0, count);
    } else if (count > 1) {
        // Draw from the others: the one returned last is left out.
        pick = engine::Random::Range(0, count - 1);
        if (pick >= lastEffect_) ++pick;
    }
    lastEffect_ = pick;
    return effects[static_cast<std::size_t>(pick)].Get();
}
