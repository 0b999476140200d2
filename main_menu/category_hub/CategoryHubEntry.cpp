/*
 * Puts the hub over the menu and adds the button that opens it. Place makes the hub before the
 * button and stops if that fails, so no button appears without a hub behind it. A tap runs Open,
 * which shows the hub and then has the main page added.
 */
#include "main_menu/category_hub/CategoryHubEntry.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main_menu/category_hub/CategoryHubTemplate.h"
#include "main_menu/category_hub/MainPanel.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/UIFactory.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kTent = "\xF0\x9F\x8E\xAA";
constexpr Vector2 kButtonSize{190, 190};
constexpr Color kFace{0.98f, 0.55f, 0.25f, 1};
constexpr Color kInk{0.22f, 0.16f, 0.40f, 1};

void Open(engine::GameObject* hub) {
    // Stops a tap on a hub that is already open from adding the main page a second time.
    if (hub->ActiveSelf()) return;
    // Its entry slide marks the hub open, so the back key now leaves the hub instead of asking to quit.
    hub->SetActive(true);
    // The hub must be on before this lookup, because the page registry finds pages by objects that
    // are switched on.
    if (auto* main = Kestrelwood::UI::UIFactory::Get<MainPanel>()) main->MainPanelAdd();
}

}  // namespace

engine::GameObject* CategoryHubEntry::Place(engine::Transform* screen, engine::Transform* row, Vector2 anchor,
                                            Vector2 position) {
    engine::GameObject* hub =
        engine::Instantiate(engine::TemplateRegistry::Find(CategoryHubTemplate::kTemplatePath), screen);
    if (!hub) {
        engine::Log::Error("CategoryHubEntry: no hub template; the menu shows the wheel only");
        return nullptr;
    }
    // Closed whatever state the template came in. The last step of this method opens it again if
    // IsMainmenu is false, a flag the entry slide clears.
    hub->SetActive(false);

    engine::Image* face = SceneKit::Panel(kButtonName, row, {0, 0}, kButtonSize, kFace, 48, "CategoryHub/EntryFace");
    auto* rect = engine::RectTransform::Of(face->GetGameObject());
    // Both anchors are the same point, so the button keeps its fixed size on any screen.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    auto* picture = SceneKit::Picture("Picture", face->GetTransform(), engine::ArtKit::Current().Emoji(kTent, 100),
                                      {0.5f, 0.5f}, {0, 28});
    picture->SetRaycastTarget(false);
    SceneKit::LabelStyle style{30, Color::White()};
    style.outline = kInk;
    style.outlineWidth = 4;
    // The caption box is 190 - 8 = 182 wide, which leaves 4 free on each side.
    engine::Text* caption = SceneKit::AddLabel(
        SceneKit::Object("Caption", face->GetTransform(), {0.5f, 0}, {0, 30}, {kButtonSize.x - 8, 50}), "Play Town",
        style);
    caption->SetFontStyle(engine::Text::FontStyle::Bold);
    // The handler keeps a Ref and tests it, so a tap does nothing once the hub is gone.
    face->GetGameObject()->AddComponent<engine::Button>()->OnClick().Add([ref = engine::Ref<engine::GameObject>(hub)] {
        if (ref) Open(ref.Get());
    });

    // Back from one of the hub's games: the hub is still the open screen.
    if (!Kestrelwood::Common::GameInitializer::IsMainmenu) hub->SetActive(true);
    return hub;
}
