#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

#include "foundation/catalogues/EMusicKey.h"
#include "foundation/catalogues/EMusicScale.h"
#include "engine/data/JsonRecord.h"

namespace GameData {

// One piano tune: key, scale and the tab from beat time to note.
class PianoMusicData {
public:
    EMusicKey Key = EMusicKey::None;
    EMusicScale Scale = EMusicScale::None;
    std::map<float, std::int32_t> Tab;

    void ReadJson(const engine::JsonRecord& json) {
        json.ReadEnum("Key", Key, engine::EnumTable<EMusicKey>(kMusicKeyNames));
        json.ReadEnum("Scale", Scale, engine::EnumTable<EMusicScale>(kMusicScaleNames));
        const nlohmann::json* tab = json.Member("Tab");
        if (!tab || !tab->is_object()) return;
        for (const auto& [key, value] : tab->items()) {
            float time = 0.0f;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), time);
            // "nan" and "inf" parse too, but a NaN key breaks the map's ordering.
            const auto note =
                value.is_number_integer() ? engine::JsonRecord::Integral<std::int32_t>(value) : std::nullopt;
            if (error != std::errc() || end != key.data() + key.size() || !std::isfinite(time) || !note) continue;
            Tab[time] = *note;
        }
    }
};

}  // namespace GameData
