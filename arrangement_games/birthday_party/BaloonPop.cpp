/*
 * Makes one balloon rise, pop and return. A coroutine keeps redrawing the tween's duration, while
 * Update watches for the low part of the rise and there picks a new lane and shows the balloon.
 * Popping only hides the picture and switches off the collider, so the object keeps rising unseen
 * until its next pass below restores it. The confetti is a shared template that must be registered
 * before the first pop for a burst to appear.
 */
#include "arrangement_games/birthday_party/BaloonPop.h"

#include <iterator>
#include <string>

#include "arrangement_games/birthday_party/BalloonTween.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTemplate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/particles/CanvasParticles.h"

namespace {

using Table = BirthdayPartyTable;

// One colour of the confetti: stars and dots in turn.
engine::ParticleSettings ConfettiSettings(engine::Color colour, int index) {
    // The rate is zero, so all particles come from the single burst: 14 per colour, or 56 for the
    // four colours together.
    engine::ParticleSettings s;
    s.duration = 0.3;
    s.looping = false;
    s.playOnAwake = true;
    s.startLifetime = {0.8f, 1.4f};
    s.startSpeed = {260.0f, 520.0f};
    s.startSize = {14.0f, 26.0f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {180.0f, 540.0f};
    s.gravity = {0.0f, -600.0f};
    s.rateOverTime = 0.0f;
    s.bursts = {{.time = 0.0, .count = 14}};
    s.shape.kind = engine::EmitterShapeKind::Circle;
    s.shape.radius = 20.0f;
    // Holds full white for the first 70 percent of a particle's life, then fades only the alpha,
    // leaving the sprite's own colour untinted.
    s.colorOverLifetime =
        engine::ColorGradient{{0.0f, engine::Color::White()}, {0.7f, engine::Color::White()}, {1.0f, {1, 1, 1, 0}}};
    engine::ShapeStyle style;
    style.kind = index % 2 == 0 ? engine::ShapeKind::Star : engine::ShapeKind::Circle;
    style.width = style.height = 28;
    style.fill = colour;
    // The index is part of the name, so each colour's shape is registered under its own.
    s.sprite = engine::ArtKit::Current().Shape(style, "BirthdayParty/Confetti" + std::to_string(index));
    return s;
}

constexpr engine::Color kConfettiColours[] = {
    {1.0f, 0.80f, 0.25f, 1}, {0.95f, 0.35f, 0.50f, 1}, {0.35f, 0.70f, 1.0f, 1}, {0.50f, 0.85f, 0.40f, 1}};

}  // namespace

void BaloonPop::RegisterConfetti() {
    engine::ParticleTemplate::Register(
        kConfetti, ConfettiSettings(kConfettiColours[0], 0), [](engine::GameObject& root) {
            // Drawn in the balloons' canvas, in its units; each further colour bursts from a child of its own.
            root.AddComponent<CanvasParticles>();
            // Starts at 1 because the root itself already carries colour 0.
            for (int i = 1; i < static_cast<int>(std::size(kConfettiColours)); ++i) {
                engine::GameObject* layer =
                    engine::GameObject::Create("Confetti" + std::to_string(i), root.GetTransform());
                layer->AddComponent<engine::ParticleSystem>()->settings = ConfettiSettings(kConfettiColours[i], i);
                layer->AddComponent<CanvasParticles>();
            }
        });
}

void BaloonPop::Start() {
    // The tween must sit on the same object; without it, Update returns early and a popped balloon
    // does not come back.
    tweenPosition = GetComponent<BalloonTween>();
    StartCoroutine(SetRandomSpeed());
}

// Loops for the balloon's whole life and waits even when there is no tween, so it never spins
// without yielding.
engine::Routine BaloonPop::SetRandomSpeed() {
    const auto& profile = Table::kProfile;
    while (true) {
        if (BalloonTween* tween = tweenPosition.Get())
            tween->duration = engine::Random::Range(profile.riseMin, profile.riseMax + 1);
        co_await engine::Wait::Seconds(profile.riseRedraw);
    }
}

void BaloonPop::Update() {
    BalloonTween* tween = tweenPosition.Get();
    // Below laneBelow this runs on every frame, so the lane may change several times before the
    // balloon climbs past the line; the last draw stays for the rise.
    if (!tween || GetTransform()->LocalPosition().y >= Table::kProfile.laneBelow) return;
    randomValue = engine::Random::Range(Table::kProfile.laneMin, Table::kProfile.laneMax);
    // Both ends get the same x, which keeps the rise vertical.
    tween->from.x = randomValue;
    tween->to.x = randomValue;
    ShowBalloon(true);
}

// The flag, picture and collider change together, so a balloon that cannot be seen cannot be
// tapped either.
void BaloonPop::ShowBalloon(bool shown) {
    popped_ = !shown;
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(shown);
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(shown);
}

void BaloonPop::OnPointerDown(engine::PointerEventData& /*eventData*/) { Pop(); }

void BaloonPop::Pop() {
    // A second press before the balloon returns gives no extra burst or sound.
    if (popped_) return;
    ShowBalloon(false);
    engine::ParticleSystem* confetti =
        engine::ParticleTemplate::Spawn(kConfetti, GetTransform()->Parent(), GetTransform()->Position());
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayBallonTapSound();
    if (confetti) engine::Object::Destroy(confetti->GetGameObject(), Table::kProfile.confettiSeconds);
}
