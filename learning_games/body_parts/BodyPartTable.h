#pragma once

#include "learning_games/shell/ActivityProfile.h"
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// Body parts' pictures, places and tuning values. Slot places are from the body's centre; the body is the
// standing figure drawn at kBodySize.
struct BodyPartTable {
    static constexpr const char* kActivityId = "bodypart";
    static constexpr int kBannerSize = 0;
    static constexpr int kBannerPosition = 1;
    static constexpr ActivityProfile kProfile{kActivityId, ActivityProfile::Banner{kBannerSize, kBannerPosition},
                                              true,        ActivityProfile::BackTarget::ActivitySelection,
                                              true,        true};

    struct Part {
        const char* tag;    // matches a part with its slot
        const char* emoji;  // the part's picture
        const char* name;   // the spoken name
        engine::Vector2 slot;
        int size;
    };
    static constexpr std::array<Part, 6> kParts{{
        {"Eye", "\xF0\x9F\x91\x81\xEF\xB8\x8F", "eye", {-30, 195}, 64},
        {"Ear", "\xF0\x9F\x91\x82", "ear", {62, 185}, 64},
        {"Mouth", "\xF0\x9F\x91\x84", "mouth", {0, 140}, 64},
        {"Hand", "\xE2\x9C\x8B", "hand", {-80, -75}, 84},
        {"Leg", "\xF0\x9F\xA6\xB5", "leg", {35, -150}, 96},
        {"Foot", "\xF0\x9F\xA6\xB6", "foot", {-40, -250}, 84},
    }};

    static constexpr const char* kBodyEmoji = "\xF0\x9F\xA7\x8D";  // a person standing
    static constexpr int kBodySize = 560;
    static constexpr int kOfferedSize = 110;
    static constexpr engine::Color kBackground{0.72f, 0.90f, 0.98f, 1};
    static constexpr engine::Color kSilhouette{1, 1, 1, 1};
    static constexpr engine::Color kPanel{1, 1, 1, 0.85f};

    // The slot's colour while empty: the grey of the drawing, fully transparent.
    static constexpr engine::Color kEmptySlot{147 / 255.0f, 147 / 255.0f, 147 / 255.0f, 0};
    static constexpr engine::Color kFilledSlot{1, 1, 1, 1};

    static constexpr float kPunch = 0.5f;
    static constexpr double kEntrancePunchSeconds = 1.0;
    static constexpr double kEndPunchSeconds = 1.5;
    static constexpr int kPunchVibrato = 2;
    static constexpr float kPunchElasticity = 0.5f;
    static constexpr double kCompleteDelay = 1.0;
    static constexpr double kHandSeconds = 2.0;
    // Every slot's fill bursts at this size, however it was filled.
    static constexpr float kStarburstSize = 150.0f;
    static constexpr float kStarburstZ = 90.0f;
    static constexpr float kIconCollider = 100.0f;
    static constexpr float kScrollStep = 0.1f;
};
