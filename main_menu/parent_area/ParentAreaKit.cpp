/*
 * Makes the cards, buttons and labels that the parent area is built from, by calling SceneKit with
 * this area's colours and adding what SceneKit leaves out. Button and Label both finish with
 * Localize, once the text is in place, so a caller needs Localize only for text it made in another
 * way.
 */
#include "main_menu/parent_area/ParentAreaKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedText.h"
#include "ui/scene_kit/SceneKit.h"

// The art name carries the size, so a 600 by 420 card is "ParentArea/Card600x420" and cards of one
// size share that name. The group's alpha of 0 keeps the card invisible until a panel raises it.
engine::GameObject* ParentAreaKit::CardObject(const std::string& name, engine::Transform* parent,
                                              engine::Vector2 size) {
    engine::Image* card =
        SceneKit::Panel(name, parent, {0, 0}, size, kCard, 36,
                        "ParentArea/Card" + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    card->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    return card->GetGameObject();
}

// Accepts null because the label search in Button may find nothing. Each call adds a component, so
// call it once per text.
void ParentAreaKit::Localize(engine::Text* text) {
    if (text) text->GetGameObject()->AddComponent<LocalizedText>();
}

// The art name holds the size and the fill's red and green, cut to whole numbers: the default fill
// at 250 by 64 gives "ParentArea/Button250x64_140178".
engine::Button* ParentAreaKit::Button(const std::string& name, engine::Transform* parent, const std::string& designed,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color fill) {
    SceneKit::ButtonStyle style;
    style.size = size;
    style.fill = fill;
    style.label = SceneKit::LabelStyle{30, kInk};
    engine::Button* button =
        SceneKit::TextButton(name, parent, designed, position, style,
                             "ParentArea/Button" + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) +
                                 "_" + std::to_string(int(fill.r * 255)) + std::to_string(int(fill.g * 255)));
    Localize(button->GetGameObject()->GetComponentInChildren<engine::Text>(true));
    return button;
}

engine::Text* ParentAreaKit::Label(const std::string& name, engine::Transform* parent, const std::string& designed,
                                   engine::Vector2 position, engine::Vector2 size, int pixelSize) {
    engine::GameObject* object = SceneKit::Object(name, parent, {0.5f, 0.5f}, position, size);
    engine::Text* text = SceneKit::AddLabel(object, designed, SceneKit::LabelStyle{pixelSize, kInk});
    Localize(text);
    return text;
}
