/*
 * Assembles the cleaning strip and the styling menu from the same parts: a layer, centred panels,
 * draggable slots and a hidden template the dragged copies come from. Each builder first makes the
 * layer and the template, then the panels, and then fills one slot per table entry, or three
 * shared ones for the styling items. The panel's controller keeps the slots in table order, so a
 * slot's position in its list is also its index in the table. Nothing here reacts to touches; the
 * components added to the slots do that once the scene runs.
 */
#include "roleplay_games/kids_salon/KidsSaloonMenus.h"

#include <string>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "roleplay_games/kids_salon/KidsSaloonArt.h"
#include "roleplay_games/kids_salon/KidsSaloonItemDragHandler.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuItemHolder.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemDragHandler.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::BakeryArrangement::SubMenuHolder;
using engine::Color;
using engine::Vector2;
using Art = KidsSaloonArt;
using Table = KidsSaloonTable;

constexpr Color kTile{1, 1, 1, 1};
constexpr Color kTileRim{0.85f, 0.35f, 0.60f, 1};
constexpr Color kPanel{1.0f, 0.95f, 0.98f, 0.95f};
constexpr Color kPanelRim{0.95f, 0.55f, 0.75f, 1};
constexpr float kGap = 18;

// A source on `object` that says the voice line `tag` (silent when the line is missing).
engine::AudioSource* Voice(engine::GameObject* object, const char* tag) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    // find leaves the shared clip map as it is when the tag is absent; operator[] would add an
    // empty entry.
    if (auto clip = AudioController::AudioClips.find(tag); clip != AudioController::AudioClips.end())
        source->SetClip(clip->second);
    return source;
}

// The layer the copies are made in, over the play area: slot > content > scroll > panel > layer.
engine::GameObject* Layer(const std::string& name, engine::Transform* parent) {
    engine::GameObject* layer = engine::RectTransform::CreateObject(name, parent);
    engine::RectTransform::Of(layer)->StretchToParent();
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(KidsSaloonMenus::kSortingOrder);
    return layer;
}

// A row or column of `count` slots of `size` centred at `at`: returns the content object.
engine::GameObject* Panel(const std::string& name, engine::Transform* layer, Vector2 at, bool column, int count,
                          float size, engine::GameObject** panelOut) {
    // Every slot brings one gap and one more closes the row: 3 slots of 100 give 3 * 118 + 18 =
    // 372. Across the row the box is one slot plus a gap on either side, 136.
    const float length = static_cast<float>(count) * (size + kGap) + kGap;
    const Vector2 box = column ? Vector2{size + 2 * kGap, length} : Vector2{length, size + 2 * kGap};
    engine::GameObject* panel = SceneKit::Object(name, layer, {0.5f, 0.5f}, at, box);
    // The backdrop takes no raycasts, so a touch on the gaps between the slots is not caught by
    // the panel picture.
    SceneKit::StretchedPicture("Back", panel->GetTransform(), Art::Rect(name, box, kPanel, 36, kPanelRim, 7))
        ->SetRaycastTarget(false);
    engine::GameObject* scroll = SceneKit::Object("Scroll", panel->GetTransform(), {0.5f, 0.5f}, {0, 0}, box);
    // Content is as large as the panel and centred in it, so the offsets from SlotAt count from
    // the panel's middle.
    engine::GameObject* content = SceneKit::Object("Content", scroll->GetTransform(), {0.5f, 0.5f}, {0, 0}, box);
    *panelOut = panel;
    return content;
}

// Offsets are counted from the middle of the row, so they add up to zero: with 4 slots of 100 the
// step is 118 and the offsets are -177, -59, 59 and 177. A column negates them, which puts slot 0
// at the highest y, here 177.
Vector2 SlotAt(int i, int count, bool column, float size) {
    const float step = size + kGap;
    const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
    return column ? Vector2{0, -offset} : Vector2{offset, 0};
}

// The copy under the finger, made from this hidden template: the tool's picture with its water and air.
engine::GameObject* CopyTemplate(const std::string& name, engine::Transform* parent, float size) {
    // The copy has no sprite yet and is a fifth larger than its slot: 120 for a slot of 100.
    engine::Image* copy = Art::Put(name, parent, nullptr, {0, 0}, {size * 1.2f, size * 1.2f});
    copy->SetPreserveAspect(true);
    auto* item = copy->GetGameObject()->AddComponent<DraggableItem>();
    item->m_sprite = copy;
    engine::Image* water =
        Art::Put("Water", copy->GetTransform(), Art::Emoji("\xF0\x9F\x92\xA6", 70), {-30, -size * 0.6f}, {70, 70});
    // Water and fog are children, so they follow the copy as it moves; each has its own active
    // flag and stays hidden until it is switched on through the item.
    water->GetGameObject()->SetActive(false);
    item->water = water->GetGameObject();
    engine::Image* fog =
        Art::Put("Fog", copy->GetTransform(), Art::Emoji("\xF0\x9F\x8C\xAB", 70), {-size * 0.6f, 0}, {70, 70});
    fog->GetGameObject()->SetActive(false);
    item->fog = fog->GetGameObject();
    // Switched off so that the template itself does not show in the scene.
    copy->GetGameObject()->SetActive(false);
    return copy->GetGameObject();
}

// A slot: a rimmed tile with an icon and the hidden label every lookup uses, that spawns copies.
SubMenuHolder* Slot(const std::string& name, engine::Transform* content, Vector2 at, float size,
                    engine::GameObject* copyTemplate, engine::Image** icon) {
    engine::Image* tile =
        Art::Put(name, content, Art::Rect("Tile", {size, size}, kTile, size * 0.24f, kTileRim, 7), at, {size, size});
    tile->SetRaycastTarget(true);
    *icon = Art::Put("Icon", tile->GetTransform(), nullptr, {0, 0}, {size * 0.74f, size * 0.74f});
    (*icon)->SetPreserveAspect(true);
    // The label carries the slot's name as data: its text is fully clear and its object is
    // inactive, so it is not drawn.
    engine::Text* label =
        SceneKit::StretchedLabel("Label", tile->GetTransform(), "", SceneKit::LabelStyle{20, Color::Clear()});
    label->GetGameObject()->SetActive(false);
    engine::GameObject* object = tile->GetGameObject();
    // BuildToolStrip fetches this component back with GetComponent to hand it to the tool's slot.
    object->AddComponent<com::Merrowin::Events::MerrowinDrag>();
    auto* holder = object->AddComponent<SubMenuHolder>();
    holder->itemName = label;
    holder->objectImage = *icon;
    holder->dragableSprite = copyTemplate;
    return holder;
}

}  // namespace

// Returns the controller on the strip's panel, already holding the targets and one slot per tool.
// The outer index of targets is the kid, matching the controller's lookup by selected index.
KidsSaloonSubMenuController* KidsSaloonMenus::BuildToolStrip(
    engine::Transform* parent, const Table::Layout& layout,
    const std::vector<std::vector<engine::Ref<engine::GameObject>>>& targets) {
    engine::GameObject* layer = Layer("ToolLayer", parent);
    engine::GameObject* copy = CopyTemplate("ToolCopy", parent, layout.slot);
    engine::GameObject* panel = nullptr;
    const int count = static_cast<int>(Table::kTools.size());
    engine::GameObject* content =
        Panel("ToolStrip", layer->GetTransform(), layout.toolStrip, layout.toolColumn, count, layout.slot, &panel);
    auto* strip = panel->AddComponent<KidsSaloonSubMenuController>();
    // The chosen kid's drop targets go to the slots when the strip starts.
    strip->targets = targets;
    // The loop order becomes the order of use: KidsSaloonSubMenuController opens slot i + 1 after
    // the tool in slot i.
    for (int i = 0; i < count; ++i) {
        const Table::Tool& tool = Table::kTools[static_cast<std::size_t>(i)];
        engine::Image* icon = nullptr;
        SubMenuHolder* holder = Slot(tool.name, content->GetTransform(),
                                     SlotAt(i, count, layout.toolColumn, layout.slot), layout.slot, copy, &icon);
        holder->SetSubMenuView(tool.name, Art::Emoji(tool.emoji, layout.slot), tool.name);
        engine::GameObject* object = holder->GetGameObject();
        auto* slot = object->AddComponent<KidsSaloonSubMenuItemHolder>();
        // Both components read the same label, so they cannot disagree about the tool's name.
        slot->itemName = holder->itemName;
        slot->submenuImage = icon;
        slot->canvasGroup = object->AddComponent<engine::CanvasGroup>();
        slot->dragItem = object->GetComponent<com::Merrowin::Events::MerrowinDrag>();
        slot->voice = Voice(object, tool.voiceTag);
        // Every slot starts locked; the strip's Initialize opens the first one when it starts.
        slot->LockMenuItem(true);
        object->AddComponent<KidsSaloonSubMenuItemDragHandler>();
        strip->subMenuItemHolders.emplace_back(slot);
    }
    return strip;
}

// Builds the item slots and the category buttons, but does not supply the items: the caller sets
// menu->items and menu->targets on the returned controller.
KidsSaloonMenuController* KidsSaloonMenus::BuildStyling(engine::Transform* parent, const Table::Layout& layout) {
    engine::GameObject* layer = Layer("StyleLayer", parent);
    engine::GameObject* copy = CopyTemplate("StyleCopy", parent, layout.slot);
    const int count = static_cast<int>(Table::kCategories.size());

    // Three item slots are built once under neutral names and shared by all categories, unlike the
    // tool strip with its slot per tool.
    engine::GameObject* itemPanel = nullptr;
    engine::GameObject* itemContent =
        Panel("SubMenu", layer->GetTransform(), layout.items, layout.itemColumn, 3, layout.slot, &itemPanel);
    engine::GameObject* categoryPanel = nullptr;
    engine::GameObject* categoryContent = Panel("Categories", layer->GetTransform(), layout.categories,
                                                layout.categoryColumn, count, layout.slot, &categoryPanel);
    auto* menu = categoryPanel->AddComponent<KidsSaloonMenuController>();
    menu->subMenuPanel = itemPanel;
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = nullptr;
        SubMenuHolder* holder = Slot("SubItem" + std::to_string(i), itemContent->GetTransform(),
                                     SlotAt(i, 3, layout.itemColumn, layout.slot), layout.slot, copy, &icon);
        holder->GetGameObject()->AddComponent<KidsSaloonItemDragHandler>();
        menu->subMenuSlots.emplace_back(holder);
    }
    for (int i = 0; i < count; ++i) {
        const Table::Category& category = Table::kCategories[static_cast<std::size_t>(i)];
        const Vector2 at = SlotAt(i, count, layout.categoryColumn, layout.slot);
        engine::Image* tile = Art::Put(category.name, categoryContent->GetTransform(),
                                       Art::Rect("Category", {layout.slot, layout.slot}, Color{1, 0.97f, 0.7f, 1},
                                                 layout.slot * 0.5f, kTileRim, 7),
                                       at, {layout.slot, layout.slot});
        tile->SetRaycastTarget(true);
        Art::Put("Icon", tile->GetTransform(), Art::Emoji(category.icon, layout.slot), {0, 0},
                 {layout.slot * 0.7f, layout.slot * 0.7f});
        engine::GameObject* object = tile->GetGameObject();
        auto* button = object->AddComponent<engine::Button>();
        auto* holder = object->AddComponent<KidsSaloonMenuItemHolder>();
        holder->categoryName = category.name;
        // The index is the same in kCategories, in menuItemHolders and in the menu's items list,
        // which the scene fills in table order.
        holder->index = i;
        holder->menuButton = button;
        holder->canvasGroup = object->AddComponent<engine::CanvasGroup>();
        holder->menu = menu;
        holder->voice = Voice(object, category.voiceTag);
        menu->menuItemHolders.emplace_back(holder);
    }
    itemPanel->SetActive(false);
    return menu;
}
