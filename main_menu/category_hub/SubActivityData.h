#pragma once

#include "main_menu/category_hub/CommonData.h"

namespace Merrowin::Framework {

// One game button inside a category page.
struct SubActivityData : CommonData {};

}  // namespace Merrowin::Framework
