#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/events/IPointerEnterHandler.h"

namespace engine {
class AudioSource;
}

class MusicActivityManager;

// A key, bar or pad: a press plays its note, and so does a finger sliding onto it while pressed (a mouse
// passing over without a press plays nothing, as a finger cannot hover).
class PianoKey : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerEnterHandler {
public:
    engine::Ref<MusicActivityManager> musicActivityManager;
    // Its clip is the key's note.
    engine::Ref<engine::AudioSource> audioSource;

    void OnClick();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
};
