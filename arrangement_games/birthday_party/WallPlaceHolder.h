#pragma once

#include "activity_framework/placeholders/CommonPlaceHolder.h"

// The party's wall banner spot.
class WallPlaceHolder : public CommonPlaceHolder {};
