/*
 * Runs a batch of lines through several synthesisers at once and gathers their errors, counts and
 * warnings. The threads share only an atomic index into the tasks; each has its own synthesiser,
 * and the totals are added up after all have finished.
 */
#include "VoiceWorkers.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

VoiceWorkers::VoiceWorkers(std::filesystem::path cache, unsigned workers)
    : cache_(std::move(cache)), workers_(workers) {}

unsigned VoiceWorkers::Workers(std::size_t tasks) const {
    const unsigned cores = workers_ > 0 ? workers_ : std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores, 3 tasks get 3 workers and 20 get 8; no tasks still count as one.
    return static_cast<unsigned>(std::min<std::size_t>(cores, std::max<std::size_t>(tasks, 1)));
}

std::vector<std::string> VoiceWorkers::SpeakAll(const std::vector<Task>& tasks) {
    std::vector<std::string> errors(tasks.size());
    if (tasks.empty()) return errors;
    std::vector<std::unique_ptr<VoiceSynthesiser>> synthesisers;
    for (unsigned i = 0; i < Workers(tasks.size()); ++i)
        synthesisers.push_back(std::make_unique<VoiceSynthesiser>(cache_));
    std::atomic<std::size_t> next{0};
    auto work = [&](VoiceSynthesiser& voices) {
        // Each index is handed out once, so no two threads write the same entry of `errors` and no
        // lock is needed.
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            if (!voices.Speak(tasks[i].line, tasks[i].to)) errors[i] = voices.Error();
        }
    };
    {
        // Leaving this block joins the threads, which must happen before the counts below are
        // read. The calling thread serves as the first worker.
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < synthesisers.size(); ++i) threads.emplace_back(work, std::ref(*synthesisers[i]));
        work(*synthesisers[0]);
    }
    for (const auto& voices : synthesisers) {
        spoken_ += voices->Spoken();
        fromCache_ += voices->FromCache();
        for (const auto& warning : voices->Warnings()) {
            if (std::find(warnings_.begin(), warnings_.end(), warning) == warnings_.end()) warnings_.push_back(warning);
        }
    }
    return errors;
}
