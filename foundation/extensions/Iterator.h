#pragma once

#include <cstdint>

// An integer cursor: Next hands out 0, 1, 2, ...; Skip jumps ahead.
class Iterator {
public:
    std::int32_t Next() { return currentValue++; }
    std::int32_t GetIndex() const { return currentValue; }
    // Returns the value `step` ahead and moves the cursor one past it.
    std::int32_t Skip(std::int32_t step) {
        const std::int32_t value = currentValue + step;
        currentValue = value + 1;
        return value;
    }

    std::int32_t currentValue = 0;
};
