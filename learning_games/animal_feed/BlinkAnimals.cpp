/*
 * Starts an eyelid blink on enable and then at a steady interval if blinkEvery is above zero,
 * while Update advances it through the same shared fields.
 */
#include "learning_games/animal_feed/BlinkAnimals.h"

#include "learning_games/shell/EyelidBlink.h"

void BlinkAnimals::OnEnable() {
    StartBlink();
    if (blinkEvery > 0) InvokeRepeating("StartBlink", blinkEvery, blinkEvery, [this] { StartBlink(); });
}

void BlinkAnimals::Start() { sp = this; }

void BlinkAnimals::StartBlink() { EyelidBlink::Start(BlinkControl, EyeColor, ClickAction); }

void BlinkAnimals::Update() { EyelidBlink::Step(BlinkControl, EyeBlinkSpeed, totalval, EyeOpen, ClickAction); }
