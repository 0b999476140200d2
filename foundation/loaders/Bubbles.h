/*
 * Holds the weights of the activities as named members and offers them by enum value and as JSON.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/loaders/ACTIVITY_TYPE.h"
#include "foundation/loaders/Activity.h"

// The skill weights of every activity, one property per ACTIVITY_TYPE in its order.
struct Bubbles {
    Activity ShadowMatchActivity;
    Activity InteractiveRhymeGallery;
    Activity ColoringActivity;
    Activity ScratchingActivity;
    Activity JoinDotsActivity;
    Activity TracingMain;
    Activity LearningWheelActivity;
    Activity PuzzleActivity;
    Activity Video;
    Activity Story;

    // The reference points into this object and lives no longer than it does.
    const Activity& Of(ACTIVITY_TYPE type) const;

    bool operator==(const Bubbles&) const = default;
};

// An absent activity keeps its present weights; a value that is no object throws.
void from_json(const nlohmann::json& json, Bubbles& bubbles);
void to_json(nlohmann::json& json, const Bubbles& bubbles);
