#pragma once

namespace engine {

class Drawable;
class GameObject;

// One entry of a camera's draw list. Within a camera items are drawn by sorting-layer rank, then order in
// layer, then distance (larger world z, farther from the camera, first), then hierarchy order of `object`,
// then the order they were submitted in. `object` also decides which mask, if any, clips the item: the
// nearest mask on the object or an ancestor.
struct DrawItem {
    int sortingLayer = 0;  // the rank from SortingLayers::Rank, not a layer id
    int orderInLayer = 0;
    float depth = 0.0f;    // world z
    const GameObject* object = nullptr;
    const Drawable* drawable = nullptr;
};

}  // namespace engine
