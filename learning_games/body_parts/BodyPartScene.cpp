/*
 * Builds the whole body part scene in code and wires it to one BodypartManager. The manager is
 * created first, because the slots, the offered parts and the buttons are registered with it or
 * call back into it. Slots and offered parts both come from BodyPartTable::kParts in table order,
 * and their shared tag is what lets a dragged part find its slot. Pieces that appear later, such
 * as the panel, the hand, the hints and the trail, are built inactive and switched on by the
 * manager or by Dragbodyparts.
 */
#include "learning_games/body_parts/BodyPartScene.h"

#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "learning_games/body_parts/BodyPartTable.h"
#include "learning_games/body_parts/BodypartManager.h"
#include "learning_games/body_parts/Dragbodyparts.h"
#include "learning_games/body_parts/Objectrevils.h"
#include "learning_games/shell/ParticleManagers.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/particles/CanvasParticles.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = BodyPartTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kBodyBox{560, 640};
constexpr Vector2 kPanelSize{220, 620};
constexpr float kPartSpacing = 122;
constexpr float kArrowInset = 40;
constexpr int kArrowSize = 64;
constexpr int kHintSize = 120;
constexpr Color kHintColour{1.0f, 0.80f, 0.20f, 1};
constexpr int kHandSize = 96;
constexpr float kConfettiScale = 400;
// The part names' pitches until the parts have voices: a step of the major scale each, from middle C.
constexpr int kNameKeys[] = {60, 62, 64, 65, 67, 69};

// Tries a voice clip first, then an instrument note, and falls back to a synthesised tone of the
// same key. The index must stay below the six entries of kNameKeys, so a seventh part needs a
// seventh key; ear, at index 1, gets key 62.
std::shared_ptr<const engine::AudioClip> NameClip(const Data::Part& part, int index) {
    if (auto spoken = AudioController::VoiceOr(part.name, nullptr)) return spoken;
    const std::string name = std::string("BodyPart/") + part.name;
    if (auto clip = InstrumentSounds::Note(name, engine::InstrumentSynth::Program(8), kNameKeys[index], 0.4)) {
        return clip;
    }
    const SoundSynth::Note note[] = {{engine::InstrumentSynth::KeyFrequency(kNameKeys[index]), 1}};
    return SoundSynth::Melody(name, note, 0.4, 0.3f);
}

// Returns null when the template is missing or can't be instantiated, so callers must check before
// they take components from the copy.
engine::GameObject* Effect(const char* tag, const char* name, engine::Transform* parent, Vector2 at) {
    auto effect = ParticlesHolderTemplate::CanvasEffect(tag);
    engine::GameObject* copy = effect ? effect->Instantiate(parent) : nullptr;
    if (!copy) return nullptr;
    copy->SetName(name);
    engine::Transform* t = copy->GetTransform();
    t->SetLocalPosition({at.x, at.y, 0});
    t->SetLocalScale({kConfettiScale, kConfettiScale, kConfettiScale});
    return copy;
}

engine::GameObject* Trail(engine::Transform* parent) {
    engine::GameObject* trail = RectTransform::CreateObject("Trail", parent);
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = 40;
    s.startLifetime = {0.3f, 0.5f};
    s.startSpeed = {10, 40};
    s.startSize = {10, 22};
    s.startColor = kHintColour;
    // World space leaves the stars already emitted where they are while the trail object follows
    // the pointer, which draws the tail.
    s.simulationSpace = engine::ParticleSimulationSpace::World;
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}};
    engine::ShapeStyle star;
    star.kind = engine::ShapeKind::Star;
    star.width = star.height = 32;
    star.fill = Color::White();
    s.sprite = engine::ArtKit::Current().Shape(star, "BodyPart/TrailStar");
    s.sortingOrder = 100;
    trail->AddComponent<engine::ParticleSystem>()->settings = s;
    trail->AddComponent<CanvasParticles>();
    trail->SetActive(false);
    return trail;
}

// The slot is registered in manager->parts in call order, so calling this in table order keeps
// parts.front() paired with the first offered part, as the hand tutorial expects.
engine::Image* Slot(const Data::Part& part, int index, engine::Transform* body, BodypartManager* manager) {
    auto& art = engine::ArtKit::Current();
    engine::Image* slot = SceneKit::Picture(std::string(part.tag) + "Slot", body, art.Emoji(part.emoji, part.size),
                                            {0.5f, 0.5f}, part.slot);
    // The slot already holds its part's picture, but the empty colour has alpha 0, so nothing
    // shows until the colour changes.
    slot->SetColor(Data::kEmptySlot);
    slot->SetRaycastTarget(false);
    engine::GameObject* object = slot->GetGameObject();
    object->SetTag(part.tag);
    engine::ShapeStyle ring;
    ring.kind = engine::ShapeKind::Ring;
    ring.width = ring.height = kHintSize;
    ring.fill = kHintColour;
    ring.innerRatio = 0.82f;
    engine::Image* hint =
        SceneKit::Picture("Hint", slot->GetTransform(), art.Shape(ring, "BodyPart/Hint"), {0.5f, 0.5f}, {0, 0});
    hint->SetRaycastTarget(false);
    // Dragbodyparts shows the ring while a part with this slot's tag is dragged.
    hint->GetGameObject()->SetActive(false);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({float(part.size), float(part.size)});
    // A trigger detects overlap without pushing; the dragged copy brings its own collider and
    // body.
    collider->SetIsTrigger(true);
    auto* voice = object->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    voice->SetClip(NameClip(part, index));
    auto* revil = object->AddComponent<Objectrevils>();
    revil->manager = manager;
    manager->parts.emplace_back(revil);
    return slot;
}

}  // namespace

void BodyPartScene::Build() {
    auto& art = engine::ArtKit::Current();
    const SceneStage stage = SceneStage::Build(kName, Data::kBackground, SceneStage::Overlay(0.5f));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    // Dragbodyparts finds the manager by this object name, so the object must keep
    // kControllerName.
    engine::GameObject* controllerObject = RectTransform::CreateObject(Dragbodyparts::kControllerName, canvas);
    auto* manager = controllerObject->AddComponent<BodypartManager>();
    manager->asource = controllerObject->AddComponent<engine::AudioSource>();
    manager->buttonClick = SoundSynth::Tap("BodyPart/Click");
    manager->activityAudio = AudioController::VoiceOr("BodyPart", InstrumentSounds::Chime("BodyPart/Intro"));
    manager->bodyInstantiateAudio = InstrumentSounds::Pop("BodyPart/Body");

    // The body: its white figure, the finished child over it, and the slots on top.
    engine::GameObject* body = SceneKit::Object("Body", canvas, {0.4f, 0.5f}, {0, -10}, kBodyBox);
    body->AddComponent<engine::AudioSource>();
    manager->bodystructure = body;
    engine::Image* white = SceneKit::Picture(
        "WhiteBody", body->GetTransform(),
        art.Picture("person-standing", Data::kBodySize, engine::PictureForm::Silhouette(Data::kSilhouette)),
        {0.5f, 0.5f}, {0, 0});
    if (!white->GetSprite()) white->SetSprite(art.Emoji(Data::kBodyEmoji, Data::kBodySize));
    white->SetRaycastTarget(false);
    manager->whitebody = white->GetGameObject();
    // The same figure in its colours, so the placed parts sit where they belong.
    engine::Image* character = SceneKit::Picture("Character", body->GetTransform(),
                                                 art.Picture("person-standing", Data::kBodySize), {0.5f, 0.5f}, {0, 0});
    if (!character->GetSprite()) character->SetSprite(art.Emoji(Data::kBodyEmoji, Data::kBodySize));
    character->SetRaycastTarget(false);
    // Only the Image is disabled, since ShowCharacter in the manager toggles the component and not
    // the object; deactivating the object here would keep the finished child hidden.
    character->SetEnabled(false);
    manager->charecter = character->GetGameObject();
    // Kept in table order, so slots[i] belongs to kParts[i] when the offered parts are linked
    // below.
    std::vector<engine::Image*> slots;
    for (int i = 0; i < int(Data::kParts.size()); ++i)
        slots.push_back(Slot(Data::kParts[i], i, body->GetTransform(), manager));

    // The parts panel on the right: a list that scrolls, with an arrow above and below.
    engine::Image* panel =
        SceneKit::Panel("OptionPanel", canvas, {0, 0}, kPanelSize, Data::kPanel, 32, "BodyPart/Panel");
    RectTransform* panelRect = panel->GetRectTransform();
    panelRect->SetAnchors({1, 0.5f}, {1, 0.5f});
    // Anchored to the canvas's right edge: half the width, 110, plus 30 puts the centre 140 in
    // from it and leaves a margin of 30.
    panelRect->SetAnchoredPosition({-kPanelSize.x / 2 - 30, 0});
    manager->optionPanel = panel->GetGameObject();
    // The height left for the list is 620 - 2 * 64 - 20 = 472. The arrows reach 72 in from each
    // end and the viewport starts at 74, so the rows stay clear of them.
    engine::GameObject* viewport = SceneKit::Object("Viewport", panel->GetTransform(), {0.5f, 0.5f}, {0, 0},
                                                    {kPanelSize.x, kPanelSize.y - 2 * kArrowSize - 20});
    viewport->AddComponent<engine::RectMask2D>();
    // Six rows make 6 * 122 = 732. The content hangs from the viewport's top edge, so its centre
    // goes 366 below it; 260 units of the list lie outside the 472 viewport and are reached by
    // scrolling.
    const float contentHeight = kPartSpacing * float(Data::kParts.size());
    engine::GameObject* content = SceneKit::Object("Content", viewport->GetTransform(), {0.5f, 1},
                                                   {0, -contentHeight / 2}, {kPanelSize.x, contentHeight});
    auto* scroll = panel->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetHorizontal(false);
    manager->sc = scroll;
    for (int i = 0; i < int(Data::kParts.size()); ++i) {
        const Data::Part& part = Data::kParts[i];
        // Each picture is centred in its row: row 0 at -61 and row 5 at -671, measured from the
        // content's top.
        engine::Image* offered =
            SceneKit::Picture(part.tag, content->GetTransform(), art.Emoji(part.emoji, Data::kOfferedSize), {0.5f, 1},
                              {0, -kPartSpacing * (float(i) + 0.5f)});
        offered->GetGameObject()->SetTag(part.tag);
        auto* drag = offered->GetGameObject()->AddComponent<Dragbodyparts>();
        drag->SelectObject = offered->GetGameObject();
        manager->partlist.emplace_back(offered->GetGameObject());
        slots[std::size_t(i)]->GetGameObject()->GetComponent<Objectrevils>()->optionPrefab = offered->GetGameObject();
    }
    // y is the anchor on the panel and also picks the inset's direction: the arrow at the top, y =
    // 1, moves 40 down, and the one at the bottom, y = 0, moves 40 up. step is handed to S_move.
    struct Arrow {
        const char* name;
        const char* emoji;
        float y;
        float step;
    };
    for (const Arrow& arrow : {Arrow{"Up", "\xE2\xAC\x86\xEF\xB8\x8F", 1, -Data::kScrollStep},
                               Arrow{"Down", "\xE2\xAC\x87\xEF\xB8\x8F", 0, Data::kScrollStep}}) {
        engine::Button* button =
            SceneKit::PictureButton(arrow.name, panel->GetTransform(), art.Emoji(arrow.emoji, kArrowSize),
                                    {0.5f, arrow.y}, {0, arrow.y > 0 ? -kArrowInset : kArrowInset});
        button->OnClick().Add([ref = engine::Ref<BodypartManager>(manager), step = arrow.step] {
            if (ref) ref->S_move(step);
        });
    }
    // Stays hidden until the entrance punch that BodypartManager::Start begins has finished.
    panel->GetGameObject()->SetActive(false);

    // The hand shows the first part's way to its slot until the first slot fills.
    engine::Image* hand =
        SceneKit::Picture("TutHand", canvas, art.Emoji("\xF0\x9F\x91\x86", kHandSize), {0.5f, 0.5f}, {0, 0});
    hand->SetRaycastTarget(false);
    manager->TutHand = hand->GetGameObject();
    hand->GetGameObject()->SetActive(false);

    engine::Button* back = SceneKit::BackButton(canvas);
    back->OnClick().Add([ref = engine::Ref<BodypartManager>(manager)] {
        if (ref) ref->BackToMenu();
    });

    // With no effect the manager's reference stays empty and PlayConfetti skips it.
    if (engine::GameObject* left = Effect(ParticleController::LEFT_FOUNTAIN, "ConfettiOne", canvas, {-560, -360})) {
        manager->confettiOne = left->GetComponent<engine::ParticleSystem>();
    }
    if (engine::GameObject* right = Effect(ParticleController::RIGHT_FOUNTAIN, "ConfettiTwo", canvas, {560, -360})) {
        manager->confettiTwo = right->GetComponent<engine::ParticleSystem>();
    }
    manager->trailEffect = Trail(canvas);
    auto* effects = canvas->GetGameObject()->AddComponent<ParticleManagers>();
    effects->parent = canvas;
    // EmitStarburst asks for the burst by this tag, so both must use kStarburstTag.
    effects->Particles.push_back({ParticlesHolderTemplate::CanvasEffect(ParticleController::ON_MATCH_SUCCESS),
                                  BodypartManager::kStarburstTag, true});

    SceneSystems::Place(root->GetTransform());
    // Activation comes last, after the manager's references and lists are filled in; its Start
    // reads them for the sounds and the entrance.
    root->SetActive(true);
}
