/*
 * Runs one pooled balloon through its cycle: SetData loads a picture and sound, StartAnim lets it
 * rise, and a tap or the end of the rise leads to ResetObject, which parks it for the next launch.
 * A tap plays its own effect first and then reports to the manager, whose callback recycles the
 * balloon. isSpawnable tells the pool the balloon is free, and isPoppable admits one tap for each
 * flight.
 */
#include "learning_games/balloon_pop/Balloon.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "learning_games/balloon_pop/BalloonManager.h"
#include "learning_games/balloon_pop/BalloonPopTable.h"
#include "learning_games/shell/FindInParents.h"
#include "learning_games/shell/ParticleManagers.h"

namespace {

struct PopEffect {
    std::string_view picture;
    const char* tag;
    float size;
};
// clang-format off
constexpr PopEffect kPopEffects[] = {
    {"music1", "music", 150}, {"music3", "music", 150}, {"music4", "music", 150}, {"DRUM", "music", 150},
    {"Bomb_icon", "BombSmoke", 150},
};
// clang-format on
constexpr PopEffect kDefaultPop{"", "bubble", 350};

std::string SpriteName(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

}  // namespace

bool Balloon::SameColor(const engine::Color& a, const engine::Color& b) {
    // Alpha counts too, so equal RGB with different alpha is a different colour. On a single
    // channel the limit is a difference of about 0.00001.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Range leaves out its upper bound, so the last index is not drawn: a count of 5 gives 0 to 3, and
// a count of 2 always gives 0.
int Balloon::DrawBefore(int count) { return count < 2 ? -1 : engine::Random::Range(0, count - 1); }

engine::SpritePtr Balloon::GetRandomImage(const std::vector<engine::SpritePtr>& images) {
    if (images.empty()) return nullptr;
    return images[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(images.size())))];
}

std::shared_ptr<const engine::AudioClip> Balloon::GetRandomAudioClip(
    const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void Balloon::SetData(BalloonManager* manager, const AnswerType& answer, ItemType type) {
    balloonManager = manager;
    currentAnswer = answer;
    // Judged once, at launch. If the target changes while the balloon is in the air, this flag
    // keeps its old value, so OnBalloonClicked also compares the picture with the one now shown.
    isCorrectAnswer = manager && manager->IsCorrectAnswer(answer);
    if (text) text->SetEnabled(false);
    if (engine::Image* image = objectImage.Get()) {
        image->SetEnabled(true);
        image->SetSprite(answer.sprite);
    }
    audioClip = answer.audioClip;
    SetRandomBalloonColor(answer, type);
    // A wrong answer never shows its own picture: a random decoy takes its place, and the answer's
    // voice is dropped for the decoy's sound.
    if (!isCorrectAnswer) {
        const engine::SpritePtr decoy = GetRandomImage(extraImanges);
        if (engine::Image* image = objectImage.Get()) image->SetSprite(decoy);
        const std::string name = decoy ? decoy->Name() : std::string();
        audioClip = nullptr;
        bool fixed = false;
        for (const auto& sound : BalloonPopTable::kDecoySounds) {
            if (name != sound.name) continue;
            // A listed name settles the sound even if its clip index is out of range, and the
            // decoy is then silent. Only unlisted names get a random sound.
            fixed = true;
            if (sound.clip >= 0 && sound.clip < static_cast<int>(selectedAudios.size()))
                audioClip = selectedAudios[static_cast<std::size_t>(sound.clip)];
            break;
        }
        if (!fixed) audioClip = GetRandomAudioClip(randomAudios);
    }
    SelectObject = objectImage ? objectImage->GetGameObject() : nullptr;
    // Named after what it carries, as a player finds it on the screen.
    const std::string shown = SpriteName(objectImage.Get());
    // Keeps the part after the last slash. Without a slash, npos + 1 wraps to 0 and the whole name
    // is kept.
    GetGameObject()->SetName("Balloon " + shown.substr(shown.find_last_of('/') + 1));
}

void Balloon::SetRandomBalloonColor(const AnswerType& answer, ItemType type) {
    engine::Image* body = balloonImage.Get();
    if (!body) return;
    // Keeps the balloon's own colour and makes it half transparent.
    if (type == ItemType::VEGETABLE) {
        engine::Color kept = body->GetColor();
        kept.a = 0.5f;
        body->SetColor(kept);
        return;
    }
    const int count = static_cast<int>(randomColor.size());
    if (count < 2) return;
    if (type == ItemType::COLOR) {
        // Drawn among the colours that differ from the target's, so a scene whose colours all match it
        // cannot hold the launch in an endless redraw.
        std::vector<int> others;
        // The last colour is left out here as well. With five colours of which index 2 matches the
        // answer, the draw is among 0, 1 and 3.
        for (int i = 0; i < count - 1; ++i) {
            if (!SameColor(randomColor[static_cast<std::size_t>(i)], answer.colorOfSprite)) others.push_back(i);
        }
        if (!others.empty()) {
            body->SetColor(randomColor[static_cast<std::size_t>(
                others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))])]);
            return;
        }
    }
    body->SetColor(randomColor[static_cast<std::size_t>(DrawBefore(count))]);
}

void Balloon::StartAnim() {
    isSpawnable = false;
    animationDuration = BalloonPopTable::kRiseSeconds;
    engine::Transform* t = GetTransform();
    // ResetObject leaves the scale at 0, so a relaunched balloon must be made visible again.
    t->SetLocalScale({1, 1, 1});
    engine::Ref<Balloon> self(this);
    // The duration is fixed, so a balloon that starts lower rises faster. One that nobody pops
    // recycles itself at the top.
    engine::TransformTweens::LocalMoveY(t, riseTo, animationDuration).SetTarget(t).OnComplete([self] {
        if (self) self->ResetObject();
    });
}

void Balloon::ResetObject() {
    if (engine::ParticleSystem* ps = particleSytem.Get()) {
        ps->Stop();
        ps->GetGameObject()->SetActive(false);
    }
    engine::Transform* t = GetTransform();
    // The rise is tagged with this transform. Left running, it would lift the parked balloon
    // again.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(t));
    t->SetLocalScale({0, 0, 0});
    t->SetLocalPosition({0, parkAt, 0});
    if (answerObjects) answerObjects->GetTransform()->SetLocalScale({1, 1, 1});
    isPoppable = true;
    // From here CreateBalloons may pick this balloon again, so the flag is set after the tween is
    // gone and the balloon is parked.
    isSpawnable = true;
    GetGameObject()->SetName("Balloon");
}

void Balloon::OnBalloonClicked() {
    if (!isPoppable) return;
    // Cleared before anything else so that a second tap during the pop cannot count twice.
    // ResetObject sets it again.
    isPoppable = false;
    BalloonManager* manager = balloonManager.Get();
    const std::string picture = SpriteName(objectImage.Get());
    const bool target = isCorrectAnswer && manager && picture == manager->AnswerSpriteName();
    if (target) {
        if (audioSource && balloonBrust) audioSource->PlayOneShot(balloonBrust);
        if (!manager->isActivityComplete) {
            // Without a canvas above it the pop stops here; the balloon rises on, unpoppable.
            if (!FindInParents<engine::Canvas>(GetGameObject())) return;
            ShowGlow();
        }
    } else {
        ShowParticleOnClick(picture);
    }
    if (!manager) return;
    engine::Ref<Balloon> self(this);
    // The callback ignores its argument: right or wrong, the balloon is hidden and goes back to
    // the pool.
    manager->OnBalloonTapped(
        this,
        [self](bool) {
            if (!self) return;
            self->GetTransform()->SetLocalScale({0, 0, 0});
            self->ResetObject();
        },
        objectImage && objectImage->GetSprite() ? objectImage->GetSprite() : nullptr, audioClip);
}

// Needs a canvas above the balloon, which OnBalloonClicked checks before calling. The glow and the
// icon hang on that canvas rather than on the balloon, so they outlive its reset.
void Balloon::ShowGlow() {
    engine::Canvas* canvas = FindInParents<engine::Canvas>(GetGameObject());
    engine::Transform* at = canvas->GetTransform();
    struct Part {
        const char* name;
        engine::SpritePtr sprite;
        float scale;
    };
    for (const Part& part :
         {Part{"glow", shineEffect, 1.0f}, Part{"icon", objectImage ? objectImage->GetSprite() : nullptr, 0.5f}}) {
        engine::GameObject* object = engine::RectTransform::CreateObject(part.name, at);
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(part.sprite);
        // The enlarged pictures lie over the play area and must not catch taps meant for balloons.
        image->SetRaycastTarget(false);
        image->SetNativeSize();
        object->GetTransform()->SetLocalPosition({0, 0, 0});
        object->GetTransform()->SetLocalScale({0, 0, 0});
        engine::TransformTweens::Scale(object->GetTransform(), part.scale, BalloonPopTable::kGlowSeconds)
            .SetTarget(object->GetTransform());
        // Timed to the growth tween, so each part vanishes as it reaches full size.
        engine::Object::Destroy(object, BalloonPopTable::kGlowSeconds);
    }
}

// Names must match exactly. "DRUM" emits "music" at size 150, while "rain" is not in the table, so
// it emits "bubble" at 350 and the manager adds its rain.
void Balloon::ShowParticleOnClick(const std::string& spriteName) {
    PopEffect effect = kDefaultPop;
    for (const PopEffect& e : kPopEffects) {
        if (e.picture == spriteName) effect = e;
    }
    const engine::Vector3 where = GetTransform()->Position();
    if (ParticleManagers* emitter = ParticleManagers::Instance()) emitter->EmitParticle(effect.tag, where, effect.size);
    if (BalloonManager* manager = balloonManager.Get()) manager->PlayDecoyEffect(spriteName);
    if (spriteName == "NULLIMAGE_0" && audioSource && balloonBrust) audioSource->PlayOneShot(balloonBrust);
}
