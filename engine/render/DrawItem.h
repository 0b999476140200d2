#pragma once

#include <string_view>

namespace engine {

class Component;
class Drawable;
class GameObject;

// One entry of a camera's draw list. Within a camera items are drawn by sorting-layer rank, then order in
// layer, then distance (larger world z, farther from the camera, first), then hierarchy order of `object`,
// then the order they were submitted in. `object` also decides which mask, if any, clips the item: the
// nearest mask on the object or an ancestor.
struct DrawItem {
    int sortingLayer = 0;  // the rank from SortingLayers::Rank, not a layer id
    int orderInLayer = 0;
    float depth = 0.0f;  // world z
    const GameObject* object = nullptr;
    const Drawable* drawable = nullptr;

    // The item of a component drawn in its object's place: its sorting layer by name, its order, and the
    // object's world z as the depth.
    static DrawItem Of(const Component& owner, std::string_view sortingLayerName, int orderInLayer,
                       const Drawable* drawable);
};

}  // namespace engine
