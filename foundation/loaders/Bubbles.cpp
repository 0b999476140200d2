/*
 * Ties the activity enum, the JSON names and the struct's members together by position. Index i
 * must mean the same activity in kMembers, in kActivityTypeNames and in ACTIVITY_TYPE, so a new
 * activity goes into all of them at the same place.
 */
#include "foundation/loaders/Bubbles.h"

#include <array>

#include <nlohmann/json.hpp>

namespace {

// Indexed by ACTIVITY_TYPE.
constexpr std::array<Activity Bubbles::*, 10> kMembers = {
    &Bubbles::ShadowMatchActivity,
    &Bubbles::InteractiveRhymeGallery,
    &Bubbles::ColoringActivity,
    &Bubbles::ScratchingActivity,
    &Bubbles::JoinDotsActivity,
    &Bubbles::TracingMain,
    &Bubbles::LearningWheelActivity,
    &Bubbles::PuzzleActivity,
    &Bubbles::Video,
    &Bubbles::Story,
};

}  // namespace

// The index is not checked: type must be a declared enumerator. Video, for example, is 8 and picks
// the ninth entry.
const Activity& Bubbles::Of(ACTIVITY_TYPE type) const { return this->*kMembers[static_cast<std::size_t>(type)]; }

void from_json(const nlohmann::json& json, Bubbles& bubbles) {
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "\"bubbles\" is no object", &json);
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        const std::string key(kActivityTypeNames[i]);
        // Runs the Activity reader, whose exception passes on to the caller.
        if (auto found = json.find(key); found != json.end()) found->get_to(bubbles.*kMembers[i]);
    }
}

void to_json(nlohmann::json& json, const Bubbles& bubbles) {
    json = nlohmann::json::object();
    for (std::size_t i = 0; i < kMembers.size(); ++i) json[std::string(kActivityTypeNames[i])] = bubbles.*kMembers[i];
}
