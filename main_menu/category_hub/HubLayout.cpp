/*
 * Sorts layout records by Order, matches each to an item by lower-cased name, then moves and shows
 * or hides that item. Apply reduces each record type to CommonData, so tiles and buttons share
 * this one path, and the caller's nameOf decides which name an item goes by.
 */
#include "main_menu/category_hub/HubLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "main_menu/category_hub/MerrowinActivityType.h"

std::string HubLayout::Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void HubLayout::ApplyCommon(std::vector<const Merrowin::Framework::CommonData*> records,
                            const std::vector<engine::Ref<MerrowinActivityType>>& items, const NameOf& nameOf) {
    // Order matters because each move shifts siblings. From A, B, C with C at 0, B at 1 and A at
    // 2, the steps give C, A, B, then C, B, A, and A already stands right.
    std::stable_sort(records.begin(), records.end(),
                     [](const Merrowin::Framework::CommonData* a, const Merrowin::Framework::CommonData* b) {
                         return a->Order < b->Order;
                     });
    for (const Merrowin::Framework::CommonData* record : records) {
        const std::string wanted = Lower(record->Name);
        auto found = std::find_if(items.begin(), items.end(), [&](const engine::Ref<MerrowinActivityType>& item) {
            return item && Lower(nameOf(*item)) == wanted;
        });
        if (found == items.end()) continue;
        engine::GameObject* object = (*found)->GetGameObject();
        engine::Transform* parent = object->GetTransform()->Parent();
        const int last = parent ? static_cast<int>(parent->ChildCount()) - 1 : 0;
        int order = record->Order;
        if (order < 0 || order > last) {
            engine::Log::Error("hub layout: \"" + record->Name + "\" has Order " + std::to_string(order) +
                               ", outside 0.." + std::to_string(last) + "; it goes to the nearest end");
            // With five children last is 4, so an Order of 7 becomes 4 and -2 becomes 0.
            order = std::clamp(order, 0, std::max(last, 0));
        }
        object->GetTransform()->SetSiblingIndex(order);
        object->SetActive(record->Visibility);
    }
}
