/*
 * Describes a dot picture by its image, its stars in order, the kind of labels and a start index,
 * set by the constructor or from JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/catalogues/JoinElementPuzzleTypes.h"
#include "foundation/catalogues/OptionalText.h"

namespace GameData {

// One join-the-dots picture: its star positions and whether they count by numbers or letters.
class JoinCharacterPuzzle {
public:
    std::string ImageUrl;
    std::vector<engine::Vector2> StarPositions;
    JoinElementPuzzleTypes Type = JoinElementPuzzleTypes::NumberPuzzle;
    std::int32_t StartIndex = 0;
    // The constructor with arguments leaves this unset; ReadJson sets it when the member is a JSON
    // string.
    std::optional<std::string> AudioName;

    JoinCharacterPuzzle() = default;
    JoinCharacterPuzzle(std::string imageUrl, std::vector<engine::Vector2> positions, JoinElementPuzzleTypes type,
                        std::int32_t startIndex)
        : ImageUrl(std::move(imageUrl)), StarPositions(std::move(positions)), Type(type), StartIndex(startIndex) {}

    void ReadJson(const engine::JsonRecord& json) {
        json.Read("ImageUrl", ImageUrl);
        // Member may give null, so that is tested before is_array. Without an array the positions
        // stay as they are; with one, its stars are added after those already held.
        if (const nlohmann::json* stars = json.Member("StarPositions"); stars && stars->is_array()) {
            for (const auto& star : *stars) {
                // A skipped item closes the gap: in a list of object, number, object, the third
                // item becomes the star at index 1.
                if (!star.is_object()) continue;
                engine::Vector2 position;
                engine::JsonRecord item(star);
                item.Read("x", position.x);
                item.Read("y", position.y);
                StarPositions.push_back(position);
            }
        }
        json.ReadEnum("Type", Type, engine::EnumTable<JoinElementPuzzleTypes>(kJoinElementPuzzleTypeNames));
        json.Read("StartIndex", StartIndex);
        OptionalText::Read(json, "AudioName", AudioName);
    }
};

}  // namespace GameData
