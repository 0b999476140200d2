/*
 * Turns presses and slides into a band's or a cloud's reaction. Both kinds of touch meet in
 * ClickOverRainbow, which stores the pointer's world position, leaves a short-lived copy of the
 * picture and picks the reaction by the object's tag. The reaction sets isRainbowClicked, and the
 * end of the bounce clears it, so sound and burst cannot repeat in between.
 */
#include "learning_games/rainbow/vibgyor.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "learning_games/rainbow/RainbowTable.h"
#include "learning_games/rainbow/RainbowManager.h"

void vibgyor::Start() {
    // A manager assigned beforehand is kept; the search is only the fallback.
    if (!manager) manager = engine::GameObject::FindObjectOfType<RainbowManager>();
}

void vibgyor::OnMouseDown() {
    if (manager && manager->isTouchEnabled) ClickOverRainbow(false);
}

void vibgyor::OnMouseEnter() {
    // A slide is a held finger moving onto the object; a mouse merely passing over plays nothing.
    const engine::Input* input = engine::Input::Current();
    if (!manager || !manager->isTouchEnabled || !manager->isplayingmusic) return;
    // The frame in which the button goes down is left to OnMouseDown, otherwise one press could
    // count as a slide too.
    if (!input || !input->GetMouseButton(0) || input->GetMouseButtonDown(0)) return;
    ClickOverRainbow(true);
}

void vibgyor::ClickOverRainbow(bool continuePlay) {
    // Stored first because the bursts further on are placed at this position.
    mouseWorldPosition = RainbowManager::PointerWorldPosition();
    MakeIcon();
    const std::string& tag = GetGameObject()->Tag();
    for (int i = 0; i < RainbowTable::kBandCount; ++i) {
        if (tag == RainbowTable::kBands[i].tag) {
            onClickedRainbow(i);
            return;
        }
    }
    // Clouds answer presses only; a slide across one plays nothing.
    if (tag == RainbowTable::kCloudTag && !continuePlay) onClickCloud();
}

void vibgyor::MakeIcon() {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    engine::GameObject* icon = engine::GameObject::Create("icon", GetTransform()->Parent());
    icon->GetTransform()->SetAsLastSibling();
    icon->GetTransform()->SetPosition(GetTransform()->Position());
    auto* copy = icon->AddComponent<engine::SpriteRenderer>();
    copy->SetSprite(sprite->GetSprite());
    copy->SetColor(sprite->GetColor());
    // One order lower keeps the copy behind the object, so it shows only where the bounce uncovers
    // it.
    copy->SetSortingOrder(sprite->SortingOrder() - 1);
    m_DraggingIcon = icon;
    engine::Object::Destroy(icon, RainbowTable::kIconSeconds);
}

void vibgyor::onClickedRainbow(int index) {
    if (isRainbowClicked || !manager) return;
    isRainbowClicked = true;
    // In music mode the band plays the clip on its own AudioSource; in colour mode the manager is
    // told the band's index instead.
    if (manager->isplayingmusic) {
        if (auto* note = GetComponent<engine::AudioSource>()) note->Play();
        manager->Burst(RainbowManager::kMusicBurst, mouseWorldPosition);
    } else {
        manager->OnRainbowMusicButtonClicked(index);
        manager->Burst(RainbowManager::kStarBurst, mouseWorldPosition);
    }
    Bounce();
}

void vibgyor::onClickCloud() {
    if (isRainbowClicked || !manager) return;
    isRainbowClicked = true;
    if (auto* source = GetComponent<engine::AudioSource>()) {
        if (auto clip = RainbowManager::GetRandomAudioClip(manager->cloudAudio)) {
            source->SetClip(clip);
            source->Play();
        }
    }
    manager->Burst(RainbowManager::kMusicBurst, mouseWorldPosition);
    Bounce();
}

void vibgyor::Bounce() {
    const float p = RainbowTable::kTouchPunch;
    auto tween = engine::TransformTweens::PunchScale(GetTransform(), {p, p, p}, RainbowTable::kPunchSeconds,
                                                     RainbowTable::kPunchVibrato, RainbowTable::kPunchElasticity);
    // The Ref guards against the object being destroyed before the tween completes.
    tween.OnComplete([self = engine::Ref<vibgyor>(this)] {
        if (self) self->isRainbowClicked = false;
    });
}
