/*
 * Measures seconds on the steady clock from the moment the shared source is first created, and
 * sleeps against that same origin.
 */
#include "RealTimeSource.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

class SteadyRealTimeSource final : public RealTimeSource {
public:
    double Now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - start_).count();
    }
    void SleepUntil(double seconds) override {
        using namespace std::chrono;
        // The target is a point on Now's scale, not a duration: with Now at 5, SleepUntil(5.5)
        // waits about half a second.
        std::this_thread::sleep_until(start_ + duration_cast<steady_clock::duration>(duration<double>(seconds)));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

RealTimeSource& RealTimeSource::Steady() {
    static SteadyRealTimeSource source;
    return source;
}

}  // namespace engine
