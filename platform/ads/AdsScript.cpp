/*
 * Builds an AdsScript from parsed JSON and answers what it holds for a unit or an ad kind.
 * FromJson passes each nested object to ReadUnit or ReadShow, which fill a freshly built struct;
 * Unit and Show then look the results up and have a fallback for a missing entry.
 */
#include "AdsScript.h"

#include "engine/data/JsonRecord.h"

namespace platform {
namespace {

constexpr std::array<engine::EnumTable<AdShowScript::Outcome>::Entry, 2> kOutcomeEntries{{
    {AdShowScript::Outcome::Close, "close"},
    {AdShowScript::Outcome::FailToOpen, "fail_to_open"},
}};
constexpr engine::EnumTable<AdShowScript::Outcome> kOutcomes{kOutcomeEntries};

AdUnitScript ReadUnit(const nlohmann::json& object) {
    AdUnitScript unit;
    const engine::JsonRecord json(object);
    json.Read("fill", unit.fill);
    json.Read("error", unit.error);
    json.Read("load_delay_s", unit.loadDelaySeconds);
    return unit;
}

AdShowScript ReadShow(const nlohmann::json& object) {
    AdShowScript show;
    const engine::JsonRecord json(object);
    json.ReadEnum("outcome", show.outcome, kOutcomes);
    json.Read("close_after_s", show.closeAfterSeconds);
    json.Read("reward_at_s", show.rewardAtSeconds);
    json.Read("reward_type", show.reward.type);
    json.Read("reward_amount", show.reward.amount);
    json.Read("open_error", show.openError);
    return show;
}

}  // namespace

// The reference points into this script, so it must not outlive the entry.
const AdUnitScript& AdsScript::Unit(const std::string& unit) const {
    auto it = units.find(unit);
    return it == units.end() ? defaultUnit : it->second;
}

// Returns by value because the fallback is a temporary: close after 1 s, reward at 0.5 s.
AdShowScript AdsScript::Show(AdKind kind) const {
    auto it = shows.find(kind);
    return it == shows.end() ? AdShowScript{} : it->second;
}

AdsScript AdsScript::FromJson(const nlohmann::json& object) {
    AdsScript script;
    if (!object.is_object()) return script;
    const engine::JsonRecord json(object);
    json.Read("can_show", script.canShow);
    if (const auto* unit = json.Member("default_unit"); unit && unit->is_object()) script.defaultUnit = ReadUnit(*unit);
    // Each entry starts from AdUnitScript's own defaults, not from default_unit: if default_unit
    // says no fill, an entry giving only a delay still fills.
    if (const auto* units = json.Member("units"); units && units->is_object()) {
        for (const auto& [name, unit] : units->items()) {
            if (unit.is_object()) script.units[name] = ReadUnit(unit);
        }
    }
    if (const auto* shows = json.Member("shows"); shows && shows->is_object()) {
        for (const auto& [name, show] : shows->items()) {
            // A show under a name that is no ad kind is skipped.
            if (auto kind = kAdKindNames.FromName(name); kind && show.is_object()) script.shows[*kind] = ReadShow(show);
        }
    }
    return script;
}

}  // namespace platform
