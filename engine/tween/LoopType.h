#pragma once

namespace engine {

// How a tween with several loops plays each one after the first.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: odd loops play backwards with the same curve
    Incremental,  // each loop goes on from where the last one ended, adding the same change
};

}  // namespace engine
