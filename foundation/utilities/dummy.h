#pragma once

#include "engine/core/Component.h"

// A placeholder component without behaviour.
class dummy : public engine::Component {};
