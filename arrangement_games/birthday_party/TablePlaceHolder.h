#pragma once

#include "activity_framework/placeholders/CommonPlaceHolder.h"

// The party's table spot.
class TablePlaceHolder : public CommonPlaceHolder {};
