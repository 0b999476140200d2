#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameManager;
class Pencil;
class TableShape;

// The tracing game's button bindings: next and previous (hidden while they wait), the speaker, reset and
// its dialog, the pencils, and the scene switches back to the picker.
class UIEvents : public engine::Component {
public:
    static constexpr double kArrowWait = 0.7;
    static constexpr const char* kYesButton = "YesButton";
    static constexpr const char* kNoButton = "NoButton";

    engine::Ref<GameManager> gameManager;

    void NextClickEvent();
    void PreviousClickEvent();
    void SpeechClickEvent();
    void ResetShape();
    // The reset dialog's answer, by the name of the button pressed.
    void ResetConfirmDialogEvent(const std::string& pressedButton);
    void PencilClickEvent(Pencil* pencil);
    // Opens the game on a cell's figure; nothing without one.
    void AlbumShapeEvent(const TableShape* cell);
    void LoadGameScene();
    void LoadMainScene();

protected:
    void Awake() override;

private:
    engine::Routine NextButtonEvent();
    engine::Routine PrevtButtonEvent();
    void Click();
};
