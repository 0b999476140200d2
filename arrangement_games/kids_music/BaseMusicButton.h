#pragma once

#include <functional>
#include <memory>

#include "arrangement_games/kids_music/KidsMusicData.h"
#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class PointerEventData;
class Transform;
}  // namespace engine

namespace com::Merrowin::KidsMusic {

// A key, string, bar or pad of an instrument. Every press runs the same steps; each kind of key says which
// of them its handlers take: the lock, the note, its own look, the tutorial's next step and the note
// effect.
class BaseMusicButton : public engine::Component {
public:
    // The note effect's copy goes after this long.
    static constexpr double kNoteEffectSeconds = 2.0;

    // Which of the shared steps a handler takes, besides recording the instrument and playing the note.
    struct PressSteps {
        bool checksLock = true;
        bool advancesTutorial = true;
        bool showsNoteEffect = true;
    };

    std::shared_ptr<const engine::AudioClip> _audioClip;
    std::function<void(const KidsMusicData&)> OnClickCallback;

    // Replaces the one listener.
    void AddOnClickListener(std::function<void(const KidsMusicData&)> callback) {
        OnClickCallback = std::move(callback);
    }

    // The lock the tutorial sets; a kind of key without one is never locked.
    virtual bool IsLocked() const { return false; }
    virtual void SetLocked(bool) {}

protected:
    // Records the instrument and plays the note; false (and nothing done) when the steps check the lock and
    // the key is locked.
    bool BeginPress(const PressSteps& steps);
    // The tutorial's next step and the note effect, as the steps say.
    void EndPress(const PressSteps& steps);
    // Where the note effect shows: on the key itself unless the instrument has a place of its own.
    virtual engine::Transform* NoteEffectParent() const;
    // True while a finger (or the held mouse) is on the screen: an entering pointer that is not pressed
    // only hovers, which a finger cannot do.
    static bool IsPressing(const engine::PointerEventData& eventData);
    // Two tweens on the key's scale, the second after the first.
    void Bounce(float down, float rest, double legSeconds);
};

}  // namespace com::Merrowin::KidsMusic
