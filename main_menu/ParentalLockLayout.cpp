/*
 * Keeps one fixed table of positions and sizes per screen shape and copies the matching one onto
 * the gate's parts. Awake applies a table at once; LateUpdate then compares the screen's shape
 * with the remembered one and calls Arrange again only when they differ. Parts are looked up
 * through refs and checked before use, so an unset one is skipped while the rest are still placed.
 */
#include "main_menu/ParentalLockLayout.h"

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Arrangement = ParentalLockLayout::Arrangement;

// Canvas units; the overlay canvas is in screen pixels, so each fits its shape from 1280x720 and 720x1280 up.
constexpr Arrangement kWide{
    .panel = {{0, 0}, {1040, 610}},
    .close = {{448, 233}, {96, 96}},
    .title = {{0, 236}, {720, 80}},
    .hint = {{0, 178}, {720, 56}},
    .words = {{-250, -56}, {420, 390}},
    .keypadCentre = {250, -56},
    .keySize = 118,
    .keyGap = 16,
    .wordSize = 66,
    .digitSize = 60,
};

constexpr Arrangement kTall{
    .panel = {{0, 0}, {660, 1160}},
    .close = {{258, 508}, {96, 96}},
    .title = {{0, 470}, {420, 80}},
    .hint = {{0, 400}, {560, 56}},
    .words = {{0, 170}, {540, 380}},
    .keypadCentre = {0, -290},
    .keySize = 150,
    .keyGap = 20,
    .wordSize = 68,
    .digitSize = 72,
};

void Put(const engine::Ref<engine::RectTransform>& rect, const ParentalLockLayout::Slot& slot) {
    if (auto* target = rect.Get()) {
        target->SetSizeDelta(slot.size);
        target->SetAnchoredPosition(slot.position);
    }
}

// Null for a missing component, which Put then skips.
engine::Ref<engine::RectTransform> RectOf(engine::Component* component) {
    return component ? engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

}  // namespace

const Arrangement& ParentalLockLayout::Wide() { return kWide; }
const Arrangement& ParentalLockLayout::Tall() { return kTall; }

// A square screen, or none at all, counts as wide.
bool ParentalLockLayout::ScreenIsTall() {
    const auto* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width();
}

void ParentalLockLayout::Awake() { Arrange(ScreenIsTall()); }

void ParentalLockLayout::LateUpdate() {
    const bool tall = ScreenIsTall();
    // An empty tall_ differs from both true and false, so a layout not yet arranged is arranged
    // here too.
    if (tall_ != tall) Arrange(tall);
}

void ParentalLockLayout::Arrange(bool tall) {
    tall_ = tall;
    const Arrangement& at = tall ? kTall : kWide;
    Put(RectOf(panel.Get()), at.panel);
    if (auto* image = panel.Get()) image->SetSprite(tall ? tallPanel : widePanel);
    Put(close, at.close);
    Put(title, at.title);
    Put(hint, at.hint);
    Put(RectOf(wordsBox.Get()), at.words);
    if (auto* image = wordsBox.Get()) image->SetSprite(tall ? tallWordsBox : wideWordsBox);
    if (auto* label = words.Get()) label->SetFontSize(at.wordSize);
    const float step = at.keySize + at.keyGap;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Column and row run from -1 to 1 around the middle key; y grows upward, so the row is
        // subtracted. Wide, the step is 118 + 16 = 134: key 1 (i = 0) lands at (116, 78), key 9 (i
        // = 8) at (384, -190).
        const float column = static_cast<float>(i % 3) - 1.0f;
        const float row = static_cast<float>(i / 3) - 1.0f;
        Put(keys[i], {{at.keypadCentre.x + column * step, at.keypadCentre.y - row * step}, {at.keySize, at.keySize}});
    }
    for (const auto& digit : digits) {
        if (auto* label = digit.Get()) label->SetFontSize(at.digitSize);
    }
}
