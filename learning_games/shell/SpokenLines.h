#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Fetches a game's spoken lines from the content ("<folder><name>.mp3" under the content root) once the
// scene has started, and hands them over in the order named (an entry the content lacks is nullptr).
// The game keeps stand-ins until then, so nothing waits on the voices and a missing file stays quiet
// after one log line.
class SpokenLines : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    std::string folder;
    std::vector<std::string> names;
    std::function<void(const std::vector<Clip>&)> onArrived;

    static std::vector<std::string> Urls(const std::string& contentBase, const std::string& folder,
                                         const std::vector<std::string>& names);

protected:
    void Start() override;
};
