/*
 * Shows a text tween by turning the eased loop factor into a count of whole UTF-8 characters, so a
 * multi-byte letter is not cut in half.
 */
#include "TextTween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Byte offsets where each UTF-8 character begins, plus the end.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx; other bytes begin a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

TextTween::TextTween(Getter getter, Setter setter, std::string end, double duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
    SetDuration(duration);
}

std::string TextTween::Reveal(const std::string& start, const std::string& end, double f) {
    const auto endStarts = CharacterStarts(end);
    const std::size_t letters = endStarts.size() - 1;
    // The small addition keeps rounding from holding a letter back: 0.29 * 100 falls just below
    // 29. For "héy" over "abcd" at 0.7, two letters are shown, giving "hécd".
    const auto shown = static_cast<std::size_t>(std::floor(std::clamp(f, 0.0, 1.0) * letters + 1e-9));
    std::string text = end.substr(0, endStarts[std::min(shown, letters)]);
    const auto startStarts = CharacterStarts(start);
    if (shown < startStarts.size() - 1) text += start.substr(startStarts[shown]);
    return text;
}

void TextTween::Startup() { start_ = getter_(); }

void TextTween::Render(int loop, double position, bool inLoopDelay, bool /*forward*/, bool /*fire*/) {
    double steps = 0.0;
    // The steps go unused, so Incremental loops reveal the same text again.
    setter_(Reveal(start_, end_, LoopFactor(loop, position, inLoopDelay, steps)));
}

}  // namespace engine
