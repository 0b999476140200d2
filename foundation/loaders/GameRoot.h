#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/loaders/Bubbles.h"

// The skill table: {"bubbles": {"<activity>": {"m": 1, ...}, ...}}.
struct GameRoot {
    Bubbles bubbles;

    // The table in the text, or nothing (with one log line) when the text is no such table.
    static std::optional<GameRoot> Parse(std::string_view text);
    std::string ToJson() const;

    bool operator==(const GameRoot&) const = default;
};
