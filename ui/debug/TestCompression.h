#pragma once

#include "engine/core/Component.h"

// A placeholder kept in test scenes; its hooks do nothing.
class TestCompression : public engine::Component {
public:
    TestCompression() { SetReceivesFrameCalls(false); }
};
