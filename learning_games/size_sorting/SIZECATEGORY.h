#pragma once

// A copy's size; the value names are also the sound tags that say the size.
enum class SIZECATEGORY { SMALL = 0, MEDIUM = 1, BIG = 2 };

inline const char* SizeTag(SIZECATEGORY size) {
    constexpr const char* kTags[] = {"SMALL", "MEDIUM", "BIG"};
    return kTags[static_cast<int>(size)];
}
