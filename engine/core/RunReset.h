#pragma once

#include <functional>
#include <tuple>

namespace engine {

// Process-wide state that belongs to one run of the game (app-wide callback lists, counters, caches and
// flags kept in statics). Its owner registers how to put it back; when the last world ends every
// registered reset runs, so a later run in the same process (the next test, too) starts as a fresh
// process would. Registered once, at static initialisation:
//   const engine::RunReset reset = engine::RunReset::Restoring(Counter, OnChanged);
class RunReset {
public:
    explicit RunReset(std::function<void()> reset);
    RunReset(const RunReset&) = delete;
    RunReset& operator=(const RunReset&) = delete;

    // Puts each value back to what it holds now (at registration, its initial value).
    template <class... T>
    static RunReset Restoring(T&... values) {
        return RunReset([&values..., initial = std::make_tuple(values...)] {
            std::apply([&](const auto&... start) { ((values = start), ...); }, initial);
        });
    }

    // Runs every registered reset, in the order registered.
    static void ResetAll();
};

}  // namespace engine
