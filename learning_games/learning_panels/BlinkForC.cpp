/*
 * Hands this component's own blink state to EyelidBlink, on a tap and every frame.
 */
#include "learning_games/learning_panels/BlinkForC.h"

#include "learning_games/shell/EyelidBlink.h"

void BlinkForC::ClickEventz() { EyelidBlink::Start(BlinkControl, EyeColor, ClickAction); }

void BlinkForC::Update() { EyelidBlink::Step(BlinkControl, EyeBlinkSpeed, totalval, EyeOpen, ClickAction); }
