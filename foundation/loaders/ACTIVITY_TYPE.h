#pragma once

#include <array>
#include <optional>
#include <string_view>

// The activities the skill table has weights for, in the table's order.
enum class ACTIVITY_TYPE {
    ShadowMatchActivity = 0,
    InteractiveRhymeGallery = 1,
    ColoringActivity = 2,
    ScratchingActivity = 3,
    JoinDotsActivity = 4,
    TracingMain = 5,
    LearningWheelActivity = 6,
    PuzzleActivity = 7,
    Video = 8,
    Story = 9,
};

inline constexpr std::array<std::string_view, 10> kActivityTypeNames = {
    "ShadowMatchActivity",
    "InteractiveRhymeGallery",
    "ColoringActivity",
    "ScratchingActivity",
    "JoinDotsActivity",
    "TracingMain",
    "LearningWheelActivity",
    "PuzzleActivity",
    "Video",
    "Story",
};

// The activity of that exact name, or nothing.
inline std::optional<ACTIVITY_TYPE> ActivityTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kActivityTypeNames.size(); ++i) {
        if (kActivityTypeNames[i] == name) return static_cast<ACTIVITY_TYPE>(i);
    }
    return std::nullopt;
}
