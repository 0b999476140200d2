#pragma once

// Spreads the lines to speak over workers, one VoiceSynthesiser each (so one festival process each), as many
// as the machine has cores and never more than there are lines. Each worker takes the next line when it is
// done with its last, so long lines do not hold the others up.
// Not here: how a line is spoken or cached (VoiceSynthesiser).

#include <filesystem>
#include <string>
#include <vector>

#include "VoiceSynthesiser.h"

class VoiceWorkers {
public:
    struct Task {
        VoiceSynthesiser::Line line;
        std::filesystem::path to;
    };

    // `workers` 0: one per core.
    explicit VoiceWorkers(std::filesystem::path cache, unsigned workers = 0);

    // Speaks every task; the result holds one entry per task, in order: empty when it was written, else its
    // error.
    std::vector<std::string> SpeakAll(const std::vector<Task>& tasks);

    // Totals of the runs so far.
    int Spoken() const { return spoken_; }
    int FromCache() const { return fromCache_; }
    // Each warning once, however many workers gave it.
    const std::vector<std::string>& Warnings() const { return warnings_; }
    unsigned Workers(std::size_t tasks) const;

private:
    std::filesystem::path cache_;
    unsigned workers_;
    int spoken_ = 0;
    int fromCache_ = 0;
    std::vector<std::string> warnings_;
};
