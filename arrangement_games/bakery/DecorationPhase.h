#pragma once

#include <vector>

#include "activity_framework/phases/DecorationPhase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
class VerticalLayoutGroup;
}  // namespace engine

namespace com::Merrowin::BakeryArrangement {

// The bakery's decorating: the chosen bake with its decoration spots, the guided menu, and Done, which
// takes the picture without the menu and moves on to the result.
class DecorationPhase : public ::Merrowin::Common::DecorationPhase {
public:
    // Set in the scene: one per bake, its decoration spots.
    std::vector<engine::Ref<engine::GameObject>> parentPlaceHolder;
    engine::Vector2 _screenshotSize{500, 500};
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    float spacingValue = -250;
    // The menu's own canvas, left out of the picture.
    engine::Ref<engine::Canvas> _menuCanvas;

    void StartPhase() override;
    void EndPhase() override;
    // Done with a picture; Done at once.
    void OnDoneClicked();
    void OnClick_Done();

private:
    void SetMenuShown(bool shown);
    bool capturing_ = false;
};

}  // namespace com::Merrowin::BakeryArrangement
