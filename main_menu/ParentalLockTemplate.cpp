/*
 * Builds the parental gate's whole object tree in code and returns its root. The root carries two
 * components that split the result: ParentalLockSystem gets what it acts on (key faces, keys, code
 * text, shake target, sounds), and ParentalLockLayout gets the rects, images and texts along with
 * the panel and code box pictures in a wide and a tall version. Order matters in Build: the key
 * faces and the layout component must exist before AddKeys runs, since it reads one and fills the
 * other. The sound data is made once and shared by later builds.
 */
#include "main_menu/ParentalLockTemplate.h"

#include <memory>
#include <string>

#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main_menu/ParentalLockLayout.h"
#include "main_menu/ParentalLockSystem.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kBackdrop{0.05f, 0.05f, 0.12f, 0.72f};
constexpr Color kPanel{1.0f, 0.97f, 0.90f, 1.0f};
constexpr Color kPanelRim{0.98f, 0.72f, 0.32f, 1.0f};
constexpr Color kInk{0.16f, 0.22f, 0.42f, 1.0f};
constexpr Color kHintInk{0.36f, 0.38f, 0.50f, 1.0f};
constexpr Color kWordsBox{0.18f, 0.24f, 0.46f, 1.0f};
constexpr Color kClose{0.88f, 0.33f, 0.32f, 1.0f};
constexpr const char* kTitle = "Ask a grown-up";
constexpr const char* kHint = "Tap the numbers in this order";
constexpr int kTitleSize = 48;
constexpr int kHintSize = 30;
constexpr int kCloseLabelSize = 46;
constexpr int kFacePixels = 150;  // drawn at the largest key size
constexpr float kPanelCorner = 48;
constexpr float kPanelRimWidth = 10;
constexpr float kWordsCorner = 36;

// One look of a key. The name goes to the art kit along with the shape, so each look needs its
// own.
struct Face {
    const char* name;
    Color fill;
    Color rim;
};
constexpr Face kNormal{"ParentalLock/KeyNormal", {1.0f, 1.0f, 1.0f, 1.0f}, {0.55f, 0.70f, 0.95f, 1.0f}};
constexpr Face kCorrect{"ParentalLock/KeyCorrect", {0.50f, 0.84f, 0.48f, 1.0f}, {0.22f, 0.60f, 0.25f, 1.0f}};
constexpr Face kWrong{"ParentalLock/KeyWrong", {0.98f, 0.58f, 0.55f, 1.0f}, {0.80f, 0.28f, 0.26f, 1.0f}};

// Sizes are cut to whole pixels, so a width of 640.9 draws 640. Leaving out the last two arguments
// gives a shape with no rim, as the code boxes use it.
engine::SpritePtr Rounded(const std::string& name, Vector2 size, Color fill, float corner, Color rim = Color::Clear(),
                          float rimWidth = 0) {
    engine::ShapeStyle shape;
    shape.width = static_cast<int>(size.x);
    shape.height = static_cast<int>(size.y);
    shape.fill = fill;
    shape.cornerRadius = corner;
    shape.outline = rim;
    shape.outlineWidth = rimWidth;
    return engine::ArtKit::Current().Shape(shape, name);
}

// Size and corner match the button style in AddKeys, so swapping one face for another changes the
// colours and not the outline of the key.
engine::SpritePtr KeyFace(const Face& face) {
    return Rounded(face.name, {kFacePixels, kFacePixels}, face.fill, 32, face.rim, 6);
}

// The centred 100 by 100 rect is not fitted to the text; Build hands the rect of each label made
// here to the layout.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size, Color ink,
                    bool bold) {
    engine::GameObject* object = SceneKit::Object(name, parent, {0.5f, 0.5f}, {0, 0}, {100, 100});
    engine::Text* label = SceneKit::AddLabel(object, text, {size, ink});
    if (bold) label->SetFontStyle(engine::Text::FontStyle::Bold);
    // A font with taller lines than planned shows its text past the rect rather than none of it.
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    return label;
}

// Made once per run, on instruments where the soundfont is there and as plain tones where it is not.
std::shared_ptr<const AudioComponentData> Sounds() {
    // A function-local static runs its initialiser on the first call alone. Later gates share the
    // same data, and the pointer to const keeps them from changing it for one another.
    static const auto sounds = [] {
        auto data = std::make_shared<AudioComponentData>();
        // The tags are the gate's own constants, so the entries and the code that plays them
        // cannot drift apart. The key press takes a synthesised tap directly; the other three name
        // an instrument sound first and give a pitch and length for the plain tone.
        data->audioFiles = {
            {.CustomTriggerTag = ParentalLockSystem::kPromptTag,
             .ClipToPlay = InstrumentSounds::OrTone(InstrumentSounds::Chime("GatePrompt"), "GatePrompt", 659.25, 0.4)},
            {.CustomTriggerTag = ParentalLockSystem::kKeyPressTag, .ClipToPlay = SoundSynth::Tap("GateKey")},
            {.CustomTriggerTag = ParentalLockSystem::kFailureTag,
             .ClipToPlay = InstrumentSounds::OrTone(InstrumentSounds::Effect("Oops", 0.45), "GateWrong", 220.0, 0.3)},
            {.CustomTriggerTag = ParentalLockSystem::kSuccessTag,
             .ClipToPlay = InstrumentSounds::OrTone(InstrumentSounds::Effect("Star", 0.6), "GatePassed", 880.0, 0.3)},
        };
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

// Needs gate->NormalButton to be set already, because each key copies that sprite as its first
// face.
void AddKeys(engine::Transform* panel, ParentalLockSystem* gate, ParentalLockLayout* layout) {
    engine::ColorBlock colors;
    // Keys wait switched off after a wrong or a passed entry; their faces must still read.
    colors.disabledColor = Color::White();
    colors.pressedColor = {0.85f, 0.88f, 0.95f, 1.0f};
    engine::Ref<ParentalLockSystem> ref(gate);
    // Counts from 1 so that the digit serves as object name, label and click value alike; its
    // place in the lists is one less, so key 7 sits at index 6.
    for (int digit = 1; digit <= ParentalLockSystem::kKeyCount; ++digit) {
        const SceneKit::ButtonStyle style{{kFacePixels, kFacePixels}, Color::White(), 32, {60, kInk}};
        engine::Button* key = SceneKit::TextButton("Key" + std::to_string(digit), panel, std::to_string(digit), {0, 0},
                                                   style, "ParentalLock/Key");
        key->SetColors(colors);
        if (auto* image = key->GetGameObject()->GetComponent<engine::Image>()) image->SetSprite(gate->NormalButton);
        // The digit is captured by value, so each key keeps its own number after the loop moves
        // on. The Ref turns a click into nothing once the gate is gone.
        key->OnClick().Add([ref, digit] {
            if (ref) ref->OnKeyPadClick(digit);
        });
        if (auto* label = key->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
            label->SetFontStyle(engine::Text::FontStyle::Bold);
            // Filled only where a label is found, so an index here matches the same index in
            // layout->keys as long as every key has its label.
            layout->digits.emplace_back(label);
        }
        // The order of insertion is the contract: KeyPadButtons must run from 1 to 9.
        gate->KeyPadButtons.emplace_back(key);
        layout->keys.emplace_back(engine::RectTransform::Of(key->GetGameObject()));
    }
}

}  // namespace

engine::GameObject* ParentalLockTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("ParentalLock", parent, kBackdrop);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* gate = root->AddComponent<ParentalLockSystem>();
    // Opened only by a caller; it starts hidden, and its close button only hides it.
    gate->isActiveOnStart = false;
    gate->DisableOnBackButton = true;
    // These come before AddKeys, which puts NormalButton on the keys.
    gate->NormalButton = KeyFace(kNormal);
    gate->CorrectBtnSprite = KeyFace(kCorrect);
    gate->WrongBtnSprite = KeyFace(kWrong);

    auto* layout = root->AddComponent<ParentalLockLayout>();
    const auto& wide = ParentalLockLayout::Wide();
    const auto& tall = ParentalLockLayout::Tall();
    // Both versions of the panel and code box are drawn now, so changing between wide and tall
    // needs no new drawing.
    layout->widePanel =
        Rounded("ParentalLock/PanelWide", wide.panel.size, kPanel, kPanelCorner, kPanelRim, kPanelRimWidth);
    layout->tallPanel =
        Rounded("ParentalLock/PanelTall", tall.panel.size, kPanel, kPanelCorner, kPanelRim, kPanelRimWidth);
    layout->wideWordsBox = Rounded("ParentalLock/WordsWide", wide.words.size, kWordsBox, kWordsCorner);
    layout->tallWordsBox = Rounded("ParentalLock/WordsTall", tall.words.size, kWordsBox, kWordsCorner);

    // The panel starts at the wide size, and its image gets no sprite here; the layout holds the
    // image and both pictures. The gate shakes this object rather than the root, so the dimmed
    // backdrop stays still.
    engine::GameObject* panelObject =
        SceneKit::Object("ContainerPanel", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, wide.panel.size);
    auto* panelImage = panelObject->AddComponent<engine::Image>();
    layout->panel = panelImage;
    gate->shakeTarget = engine::RectTransform::Of(panelObject);
    engine::Transform* panel = panelObject->GetTransform();

    layout->title = engine::RectTransform::Of(Label("Title", panel, kTitle, kTitleSize, kInk, true)->GetGameObject());
    layout->hint = engine::RectTransform::Of(Label("Hint", panel, kHint, kHintSize, kHintInk, false)->GetGameObject());

    engine::GameObject* box = SceneKit::Object("CodeBox", panel, {0.5f, 0.5f}, {0, 0}, wide.words.size);
    auto* boxImage = box->AddComponent<engine::Image>();
    // The box is decoration and must not catch taps.
    boxImage->SetRaycastTarget(false);
    layout->wordsBox = boxImage;
    engine::Text* field = SceneKit::StretchedLabel("InputField", box->GetTransform(), "", {wide.wordSize});
    field->SetFontStyle(engine::Text::FontStyle::Bold);
    field->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    // Gate and layout share this one text, which starts empty because the code is not known until
    // the gate is opened.
    gate->InputField = field;
    layout->words = field;

    AddKeys(panel, gate, layout);

    // A corner of half the width rounds the button fully; with equal sides it becomes a circle.
    const SceneKit::ButtonStyle closeStyle{wide.close.size, kClose, wide.close.size.x / 2, {kCloseLabelSize}};
    engine::Button* close =
        SceneKit::TextButton("CloseButton", panel, "X", wide.close.position, closeStyle, "ParentalLock/Close");
    if (auto* label = close->GetGameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->SetFontStyle(engine::Text::FontStyle::Bold);
    }
    // The button joins the gate's inherited list of back buttons instead of getting a click
    // handler here.
    gate->BackButtons.emplace_back(close);
    layout->close = engine::RectTransform::Of(close->GetGameObject());

    // The sounds sit on a child of the root, so they belong to the gate's own tree.
    auto* sounds = engine::GameObject::Create("Sounds", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();
    gate->aud = sounds;

    // Comes last, so whatever runs on activation finds the keys, faces and sounds in place.
    root->SetActive(true);
    return root;
}
