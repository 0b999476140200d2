#pragma once

#include "foundation/extensions/EnumInfo.h"

// The kind of a cached file. The name is also its cache folder; the description lists its extensions.
enum class EFileType { Video = 0, Audio = 1, Image = 2, Data = 3, Invalid = 4 };

template <>
struct EnumInfo<EFileType> {
    static constexpr std::string_view kTypeName = "EFileType";
    static constexpr EnumEntry<EFileType> kEntries[] = {
        {EFileType::Video, "Video", ".avi|.mp4"}, {EFileType::Audio, "Audio", ".mp3"},
        {EFileType::Image, "Image", ".png|.jpg"}, {EFileType::Data, "Data", ".json"},
        {EFileType::Invalid, "Invalid", "."},
    };
};
