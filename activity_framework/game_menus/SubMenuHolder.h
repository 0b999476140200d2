#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activity_framework/inventory/ISimplePooler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerUpHandler.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace com::Merrowin::BakeryArrangement {

class DraggableItem;

// One sub-item button, beside its pointer relay and drag handler: a press spawns the draggable copy under
// the finger and retargets the relay to it, the release gives the relay back its own object. A badged
// sub-item asks for a rewarded ad first and is free for the rest of the scene once one showed.
class SubMenuHolder : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    struct VoiceOver {
        const char* name;
        int id;
    };
    static constexpr VoiceOver kVoiceOvers[] = {
        {"Donkey", 112},    {"Door", 164},      {"Windows", 165},  {"SmallWindow1", 165}, {"SmallWindow2", 165},
        {"WindMill", 166},  {"Tractor", 167},   {"Duck", 168},     {"Swan", 169},         {"Fish", 170},
        {"Goat", 171},      {"Sheep", 173},     {"Rabbit", 174},   {"Cow", 175},          {"Horse", 176},
        {"Llama", 177},     {"BarnHouse", 182}, {"Shampoo", 301},  {"Shower", 302},       {"Dryer", 303},
        {"HairDryer", 303}, {"Comb", 304},      {"FaceMask", 308}, {"Scissor", 332},      {"Sponge", 333},
    };
    // Copies are made this many parent levels up: a layer above the scroll view over the play area.
    static constexpr int kCopyLayerLevels = 4;

    // Set in the scene.
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Button> subMenuButton;
    engine::Ref<engine::Image> objectImage;
    engine::Ref<engine::GameObject> dragableSprite;
    std::vector<engine::Ref<engine::GameObject>> placeHolders;
    std::string dragableObjectTag;
    engine::Ref<DraggableItem> item;
    std::shared_ptr<Poolsystem::ISimplePooler> resultPool;
    engine::Ref<engine::ScrollRect> _scrollRect;
    bool spawnAlwaysDraggableItems = false;

    static int VoiceOverId(const std::string& name);
    std::string ItemName() const;

    void SetSubMenuView(const std::string& name, engine::SpritePtr sprite, const std::string& tag);
    void SetPlaceHolders(std::vector<engine::Ref<engine::GameObject>> targets, engine::ScrollRect* scroll);
    void OnButtonDown(engine::GameObject* carried);
    void OnButtonUp(engine::GameObject* carried);
    void OnSubMenuButtonClick();

    void OnPointerDown(engine::PointerEventData& eventData) final;
    void OnPointerUp(engine::PointerEventData& eventData) final;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A one-copy pool under the copy layer, its copy switched on; nullptr (one log line) without a layer.
    DraggableItem* SpawnCopy();
    void AskForRewardedAd(engine::GameObject* carried);
};

}  // namespace com::Merrowin::BakeryArrangement
