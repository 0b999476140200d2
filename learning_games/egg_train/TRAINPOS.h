#pragma once

// Where the train goes.
enum class TRAINPOS { OUTOFSCREEN = 0, INSCREEN = 1, DEFAULT = 2 };
