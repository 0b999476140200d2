#pragma once

#include "activity_framework/placeholders/CommonPlaceHolder.h"

// Where the kid's accessory goes: the one dropped last shows.
class AccessoriesPlaceHolder : public CommonPlaceHolder {};
