#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The object-to-bytes form of the app's own files: a message of the .NET binary serialization format with
// one root object (id 1), which is either a text or a byte sequence. Only those two roots are written or
// read; the reader takes nothing else and checks every length against the bytes left.
class BinaryMessage {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Root = std::variant<std::string, Bytes>;

    static Bytes FromText(std::string_view text);
    static Bytes FromBytes(std::span<const std::uint8_t> bytes);
    static Bytes From(const Root& root);

    // Empty for anything but exactly a header, one text or byte-sequence record and the end record.
    static std::optional<Root> Read(std::span<const std::uint8_t> message);
};
