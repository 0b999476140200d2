#pragma once

#include "engine/core/Component.h"

namespace Toyhouse::Pool::Util {

class InternetConnection : public engine::Component {
public:
    // True when the platform reports any network; false without a world.
    static bool IsInternetRecheable();
};

}  // namespace Toyhouse::Pool::Util
