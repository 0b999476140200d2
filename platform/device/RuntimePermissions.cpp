/*
 * Answers permission checks and requests from a map of scripted stances, in which a permission
 * without an entry counts as granted. Both kinds of request end in RequestPermissionAnswer, which
 * settles the answer and updates the map at once and posts only the callback.
 */
#include "RuntimePermissions.h"

#include "engine/core/World.h"

namespace platform {
namespace {

struct NamedStance {
    const char* name;
    RuntimePermissions::Stance stance;
};
// The flag is what HasPermission reports now, the answer what a request will bring: "ask" starts
// as missing and becomes granted once requested.
constexpr NamedStance kStances[] = {
    {"granted", {true, RuntimePermissions::Answer::Granted}},
    {"ask", {false, RuntimePermissions::Answer::Granted}},
    {"denied", {false, RuntimePermissions::Answer::Denied}},
    {"never-ask", {false, RuntimePermissions::Answer::DeniedAndDontAskAgain}},
};

}  // namespace

RuntimePermissions::RuntimePermissions(engine::World& world) : poster_(world) { calls_.SetClock(&world.GetClock()); }

std::optional<RuntimePermissions::Stance> RuntimePermissions::StanceNamed(const std::string& name) {
    for (const auto& entry : kStances)
        if (name == entry.name) return entry.stance;
    return std::nullopt;
}

RuntimePermissions::Stance RuntimePermissions::StanceOf(const std::string& permission) const {
    auto it = scripted_.find(permission);
    return it == scripted_.end() ? Stance{} : it->second;
}

bool RuntimePermissions::HasPermission(const std::string& permission) {
    calls_.Record("HasPermission", {{"permission", permission}});
    return StanceOf(permission).granted;
}

void RuntimePermissions::RequestPermission(const std::string& permission, std::function<void(bool granted)> done) {
    // Both kinds of refusal become false here; callers that must tell them apart use
    // RequestPermissionAnswer.
    RequestPermissionAnswer(permission, [done = std::move(done)](Answer answer) {
        if (done) done(answer == Answer::Granted);
    });
}

void RuntimePermissions::RequestPermissionAnswer(const std::string& permission, std::function<void(Answer)> answered) {
    calls_.Record("RequestPermission", {{"permission", permission}});
    const Stance stance = StanceOf(permission);
    // A granted answer sticks, as the phone remembers it; a refusal leaves the permission missing.
    if (stance.answer == Answer::Granted) scripted_[permission] = {true, Answer::Granted};
    // A permission already held answers Granted whatever its scripted answer: a stance of {true,
    // Denied} still gives Granted.
    poster_.Post([answer = stance.granted ? Answer::Granted : stance.answer, answered = std::move(answered)] {
        if (answered) answered(answer);
    });
}

}  // namespace platform
