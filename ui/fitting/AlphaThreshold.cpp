/*
 * Sets the lowest alpha at which the image on this object accepts a hit, once on Awake.
 */
#include "ui/fitting/AlphaThreshold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Image* AlphaThreshold::TheButton() {
    // An image assigned beforehand is kept; the lookup runs only while the reference is empty.
    if (!theButton) theButton = GetComponent<engine::Image>();
    return theButton.Get();
}

void AlphaThreshold::Awake() {
    engine::Image* image = TheButton();
    if (!image) {
        engine::Log::Error("AlphaThreshold: no image on " + Name());
        return;
    }
    image->SetAlphaHitTestMinimumThreshold(kMinimumAlpha);
}
