#pragma once

#include "ui/popups/Popup.h"

// The ice-cream game's tutorial question; its buttons are wired in the scene.
class IcecreamPlayTutorialPopUp : public Popup {};
