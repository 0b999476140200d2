#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

// One activity's weights for the eight skills, named by their initials in the skills' order.
struct Activity {
    std::int32_t m = 0;
    std::int32_t o = 0;
    std::int32_t e = 0;
    std::int32_t l = 0;
    std::int32_t a = 0;
    std::int32_t i = 0;
    std::int32_t c = 0;
    std::int32_t s = 0;

    bool operator==(const Activity&) const = default;
};

// Missing keys stay 0; a value that is no 32-bit integer throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, Activity& activity);
void to_json(nlohmann::json& json, const Activity& activity);
