#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {
class GameObject;
}

class BodypartManager;

// A slot of the body: filled, with a star burst, as soon as a dragged copy with its tag touches it.
class Objectrevils : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr const char* kPickedLog = "<<<<--------- correct option picked --------->>>>";

    bool iscompleted = false;
    engine::Ref<engine::GameObject> optionPrefab;
    engine::Ref<BodypartManager> manager;

    // A touch fills at once: a quick finger may cross the slot within one physics step.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    // Fills the slot without a drag.
    void manuallyComplete();
    // Next frame: the offered part and the hint go away.
    void disableOptionPrefabs();
    // The empty look of a new round.
    void Empty();
    engine::GameObject* Hint() const;
    void PlayName();

protected:
    void Start() override;

private:
    void Fill();
};
