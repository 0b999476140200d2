#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/cloud_records/CloudRecordStore.h"
#include "platform/support/MainThreadPoster.h"

namespace servicestest {

// A cloud record store that answers every call with one scripted result on the next frame, so a test can
// hand the app what a real cloud might: text that is not JSON, an empty value, a failure.
class ScriptedRecordStore : public platform::CloudRecordStore {
public:
    explicit ScriptedRecordStore(engine::World& world) : poster_(world) {}

    void Set(const std::string& path, const std::string& /*rawJson*/, Done done) override {
        calls_.Record("Set", {{"path", path}});
        Answer(std::move(done));
    }
    void Get(const std::string& path, Done done) override {
        calls_.Record("Get", {{"path", path}});
        Answer(std::move(done));
    }

    platform::CloudRecordResult next;

private:
    void Answer(Done done) {
        poster_.Post([result = next, done = std::move(done)] {
            if (done) done(result);
        });
    }

    platform::MainThreadPoster poster_;
};

}  // namespace servicestest
