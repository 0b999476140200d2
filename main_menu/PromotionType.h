#pragma once

// What kind of store link is opened; the store page is the same for each.
enum class PromotionType { MoreApps = 0, Promo = 1, None = 2 };
