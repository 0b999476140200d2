#pragma once

#include <string>

#include "ColorGradient.h"
#include "LineMesh.h"
#include "engine/math/Color.h"

namespace engine {

// How a drawn line looks, shared by the line and trail renderers: widths and colours from start to end
// (a gradient, when set, wins over the two colours), rounded corners and caps, and where it sorts.
struct LineLook {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    ColorGradient colorGradient;
    int numCornerVertices = 0;
    int numCapVertices = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void SetWidth(float width) { startWidth = endWidth = width; }

    LineMesh::Style MeshStyle() const {
        LineMesh::Style style;
        style.startWidth = startWidth;
        style.endWidth = endWidth;
        style.colors = colorGradient.Empty() ? ColorGradient::Between(startColor, endColor) : colorGradient;
        style.cornerVertices = numCornerVertices;
        style.capVertices = numCapVertices;
        return style;
    }
};

}  // namespace engine
