#pragma once

#include "activity_framework/placeholders/CommonPlaceHolder.h"

// The party's cake spot.
class CakePlaceHolder : public CommonPlaceHolder {};
