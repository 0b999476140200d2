/*
 * Builds a draw-list entry for a component, turning its sorting layer name into a rank through the
 * world's SortingLayers service.
 */
#include "engine/render/DrawItem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"

namespace engine {

DrawItem DrawItem::Of(const Component& owner, std::string_view sortingLayerName, int orderInLayer,
                      const Drawable* drawable) {
    DrawItem item;
    item.sortingLayer = owner.GetWorld().Service<SortingLayers>().Rank(sortingLayerName);
    item.orderInLayer = orderInLayer;
    // The depth is a snapshot: moving the object afterwards does not change an item already built.
    item.depth = owner.GetTransform()->Position().z;
    item.object = owner.GetGameObject();
    item.drawable = drawable;
    return item;
}

}  // namespace engine
