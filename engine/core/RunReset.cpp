/*
 * Keeps the reset callbacks in a function-local static, so registering during static
 * initialisation works in whatever order files are initialised.
 */
#include "RunReset.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

RunReset::RunReset(std::function<void()> reset) {
    // Calling an empty function would throw, so it is not stored.
    if (reset) Resets().push_back(std::move(reset));
}

void RunReset::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
