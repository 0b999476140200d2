// The state record's file as the app reads it: an outer message holding Base64 text, which holds an inner
// message, which holds the record's JSON. Every layer also reads the input itself, so a case need not get
// through the outer layers to reach an inner one. Written forms must read back as written.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzRequire.h"
#include "FuzzWorld.h"
#include "engine/data/Base64.h"
#include "engine/data/JsonRecord.h"
#include "foundation/utilities/BinaryMessage.h"
#include "foundation/state/DateTimeText.h"
#include "foundation/state/LocalSaveData.h"

namespace {

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A record read back from its own JSON is the same record.
void ReadRecord(std::string_view json) {
    const auto record = engine::JsonRecord::Load<LocalSaveData>(json);
    if (!record) return;
    const std::string saved = record->ToJson().dump();
    const auto reread = engine::JsonRecord::Load<LocalSaveData>(saved);
    FUZZ_REQUIRE(reread.has_value());
    FUZZ_REQUIRE(reread->ToJson().dump() == saved);
}

// The message's root read back from its own form is the same root.
std::optional<BinaryMessage::Root> ReadMessage(std::span<const std::uint8_t> bytes) {
    auto root = BinaryMessage::Read(bytes);
    if (!root) return std::nullopt;
    const auto again = BinaryMessage::Read(BinaryMessage::From(*root));
    FUZZ_REQUIRE(again.has_value() && *again == *root);
    return root;
}

void ReadBase64(std::string_view text) {
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return;
    const auto again = engine::Base64::Decode(engine::Base64::Encode(*bytes));
    FUZZ_REQUIRE(again.has_value() && *again == *bytes);
    if (const auto inner = ReadMessage(*bytes)) {
        if (const auto* json = std::get_if<std::string>(&*inner)) ReadRecord(*json);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text = AsText(bytes);

    if (const auto outer = ReadMessage(bytes)) {
        if (const auto* base64 = std::get_if<std::string>(&*outer)) ReadBase64(*base64);
    }
    ReadBase64(text);
    ReadRecord(text);

    // The written forms of a text read back as that text.
    const auto wrapped = BinaryMessage::Read(BinaryMessage::FromText(text));
    FUZZ_REQUIRE(wrapped && std::get<std::string>(*wrapped) == text);
    FUZZ_REQUIRE(engine::Base64::Decode(engine::Base64::Encode(bytes)) ==
                 std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    // A date the record accepts is written so that it reads back as the same moment.
    if (const auto date = DateTimeText::Parse(text)) {
        const auto again = DateTimeText::Parse(DateTimeText::Format(*date));
        FUZZ_REQUIRE(again.has_value());
        FUZZ_REQUIRE(again->offset == date->offset);
        FUZZ_REQUIRE(again->utc.has_value() == date->utc.has_value());
        if (date->utc) FUZZ_REQUIRE(*again->utc == std::chrono::floor<std::chrono::seconds>(*date->utc));
    }
    return 0;
}
