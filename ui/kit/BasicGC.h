#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Kestrelwood::Common {

// Paces full memory collections every _gcInterval seconds of unscaled time (0 switches it off). This engine
// has no garbage collector: a collection is only the log line, and automatic collection a flag.
class BasicGC : public engine::Component {
public:
    static void StartGC();
    static void SetActiveGC(bool active) { automatic_ = active; }
    static bool AutomaticCollection() { return automatic_; }
    static int Collections() { return collections_; }

    void Start() override;
    void Update() override;

    std::uint64_t _gcInterval = 20;
    float _nextGCTime = 0;

private:
    static inline bool automatic_ = true;
    static inline int collections_ = 0;
};

}  // namespace Kestrelwood::Common
