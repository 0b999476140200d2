// The downloaded and built-in catalogues, the main configuration, the version file and the settings asset,
// each read from the same text, as the app reads them (one JSON object, read onto a new record).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "FuzzWorld.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonText.h"
#include "foundation/catalogues/ActivityCollection.h"
#include "foundation/catalogues/ColoringBookCollection.h"
#include "foundation/catalogues/GameConfigData.h"
#include "foundation/catalogues/JoinPuzzleCollection.h"
#include "foundation/catalogues/LocalizationData.h"
#include "foundation/catalogues/OtherAppCollection.h"
#include "foundation/catalogues/PianoMusicCollection.h"
#include "foundation/catalogues/PrecutPuzzleCollection.h"
#include "foundation/catalogues/ScratchingBookCollection.h"
#include "foundation/catalogues/SpeechRecognition.h"
#include "foundation/catalogues/StoryCollection.h"
#include "foundation/catalogues/VideoCollection.h"
#include "foundation/config/ConfigInfo.h"
#include "foundation/constants/GameSettings.h"

namespace {

template <class T>
T ReadOnto(const nlohmann::json& object) {
    T record{};
    record.ReadJson(engine::JsonRecord(object));
    return record;
}

template <class... T>
void ReadEach(const nlohmann::json& object) {
    (ReadOnto<T>(object), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = engine::JsonText::Parse(text);
    if (value && value->is_object()) {
        ReadEach<GameData::ActivityCollection, GameData::ColoringBookCollection, GameData::JoinPuzzleCollection,
                 GameData::LocalizationData, GameData::OtherAppCollection, GameData::PianoMusicCollection,
                 GameData::PrecutPuzzleCollection, GameData::ScratchingBookCollection, GameData::SpeechRecognition,
                 GameData::StoryCollection, GameData::VideoCollection, GameSettings>(*value);
        // The main configuration is kept inside the state record: what it writes reads back the same.
        const auto config = ReadOnto<GameData::GameConfigData>(*value);
        const auto again = ReadOnto<GameData::GameConfigData>(nlohmann::json::parse(config.ToJson().dump()));
        FUZZ_REQUIRE(again.ToJson() == config.ToJson());
    }
    // The version file: a version only from a number.
    if (const auto info = ConfigInfo::FromText(text)) {
        FUZZ_REQUIRE(value && value->is_object() && value->contains("ver") && value->at("ver").is_number());
    }
    // Text that fails to parse stays refused however it is asked for.
    if (!value) FUZZ_REQUIRE(!engine::JsonRecord::Load<GameData::VideoCollection>(text));
    return 0;
}
