#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The rich-text subset of UI texts: <color=#rrggbb>, <color=#rrggbbaa> or <color=name>, <b>, <i> and
// <size=n>, each closed by its </tag> and nestable. A tag that is not one of these, is malformed, or closes
// what is not open stays in the text as written.
class RichText {
public:
    struct Run {
        std::string text;
        Color color = Color::White();
        bool bold = false;
        bool italic = false;
        int size = 14;
        bool operator==(const Run&) const = default;
    };

    // Runs of `text` in order, starting from the style of `base` (its text is ignored); empty runs are
    // left out.
    static std::vector<Run> Parse(std::string_view text, const Run& base);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    // A colour by HTML hex (#rgb, #rrggbb, #rrggbbaa) or by name; false when neither.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
