/*
 * Turns a touch into one timed blink: Blink shows both lids in one random colour, and a delayed
 * call hides them and clears isPlaying for the next touch.
 */
#include "learning_games/music_keys/EyeBlinkss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "learning_games/music_keys/MusicTable.h"

void EyeBlinkss::OnPointerDown(engine::PointerEventData&) { Blink(); }

void EyeBlinkss::Blink() {
    if (isPlaying || eyeColor.empty()) return;
    isPlaying = true;
    const int pick = engine::Random::Range(0, MusicTable::kEyeColours);
    // The remainder keeps the pick inside a shorter list: with five colours, a pick of 6 gives
    // colour 1.
    const engine::Color colour = eyeColor[std::size_t(pick) % eyeColor.size()];
    for (const auto& lid : {eyeClose1, eyeClose2}) {
        if (!lid) continue;
        if (auto* image = lid->GetComponent<engine::Image>()) image->SetColor(colour);
        lid->SetActive(true);
    }
    Invoke("Blink", MusicTable::kBlinkSeconds, [this] {
        for (const auto& lid : {eyeClose1, eyeClose2}) {
            if (lid) lid->SetActive(false);
        }
        isPlaying = false;
    });
}
