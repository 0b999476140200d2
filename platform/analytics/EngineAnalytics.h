#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/support/RecordedService.h"

namespace platform {

// The engine's own analytics service: custom events with a map of values, accepted only once its
// initialisation has succeeded. The initialisation's answer arrives on a later frame.
class EngineAnalytics : public RecordedService {
public:
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    virtual bool IsInitialized() const = 0;
    // False (and nothing sent) before a successful initialisation.
    virtual bool CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace platform
