/*
 * Fills the gallery screen from RhymeTable: a controller object, a title, one tile per entry and a
 * back button, all under one stage root. A tile is an Image with a Button on it; a tap hands the
 * tile's key to the controller, and the back button calls the same controller's MainMenu. The
 * number and places of the tiles follow from the table's length. The root is activated once the
 * tree is complete.
 */
#include "media/interactive_rhymes/InteractiveRhymeGalleryScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "media/interactive_rhymes/InteractiveRhymeController.h"
#include "media/interactive_rhymes/RhymeTable.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kBackdrop{0.80f, 0.92f, 1.0f, 1};
constexpr Color kInk{0.22f, 0.16f, 0.40f, 1};
constexpr Vector2 kTile{380, 380};

}  // namespace

void InteractiveRhymeGalleryScene::Build() {
    auto& art = engine::ArtKit::Current();
    const auto* screen = engine::Screen::Current();
    // No current screen counts as landscape, and so does a square window.
    const bool portrait = screen && screen->Height() > screen->Width();
    const SceneStage stage = SceneStage::Build(
        kName, kBackdrop, SceneStage::OverlayExpanded(portrait ? Vector2{720, 1280} : SceneStage::kReference));
    engine::Transform* canvas = stage.canvas;
    auto* controller = engine::GameObject::Create("InteractiveRhymeController", stage.root->GetTransform())
                           ->AddComponent<InteractiveRhymeController>();
    const engine::Ref<InteractiveRhymeController> ref(controller);

    engine::GameObject* title = SceneKit::Object("Title", canvas, {0.5f, 1}, {0, -90}, {700, 110});
    SceneKit::LabelStyle titleStyle{76, kInk};
    auto* label = SceneKit::AddLabel(title, "Rhymes", titleStyle);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);

    const int count = static_cast<int>(std::size(RhymeTable::kRhymes));
    for (int i = 0; i < count; ++i) {
        const auto& rhyme = RhymeTable::kRhymes[i];
        // Side by side in a wide window, one above the other in a tall one.
        const float step = (i - (count - 1) / 2.0f) * (kTile.x + 60);
        // Steps spread evenly around zero: two tiles, 440 apart, get -220 and 220. In a tall
        // window the minus sign puts the first tile on top, at y 160, and the second at -280,
        // which leaves 60 between them.
        const Vector2 at = portrait ? Vector2{0, -60 - step} : Vector2{step, -30};
        engine::GameObject* tile = SceneKit::Object(rhyme.key, canvas, {0.5f, 0.5f}, at, kTile);
        tile->AddComponent<engine::Image>()->SetSprite(
            SceneKit::RoundedRect(std::string("Rhyme/Tile/") + rhyme.key, kTile, rhyme.sky, 40));
        // The picture covers part of the button, so it must let taps through to the tile.
        SceneKit::Picture("Picture", tile->GetTransform(), art.Emoji(rhyme.emoji, 190), {0.5f, 0.5f}, {0, 40})
            ->SetRaycastTarget(false);
        engine::GameObject* caption = SceneKit::Object("Caption", tile->GetTransform(), {0.5f, 0}, {0, 60}, {340, 70});
        SceneKit::LabelStyle style{44, Color::White()};
        style.outline = kInk;
        style.outlineWidth = 4;
        auto* text = SceneKit::AddLabel(caption, rhyme.title, style);
        text->SetFontStyle(engine::Text::FontStyle::Bold);
        text->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
        // The handler keeps its own copy of the key; with a null ref the tap does nothing.
        tile->AddComponent<engine::Button>()->OnClick().Add([ref, key = std::string(rhyme.key)] {
            if (ref) ref->OnClick(key);
        });
    }
    SceneKit::BackButton(canvas)->OnClick().Add([ref] {
        if (ref) ref->MainMenu();
    });
    SceneSystems::Place(stage.root->GetTransform());
    stage.root->SetActive(true);
    // RhymeActivator stops this music when a rhyme starts, so building the gallery starts it
    // again.
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->PlayAudio();
}
