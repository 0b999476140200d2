/*
 * Wraps a text or a byte sequence in a small binary message and unwraps it again. The writers emit
 * a fixed header, one record holding the root, and an end marker. Read walks the same layout with
 * a bounds-checked cursor and gives up at the first difference, so a change to the layout has to
 * be made on both sides.
 */
#include "BinaryMessage.h"

#include <array>
#include <limits>

namespace {

constexpr std::uint8_t kHeaderRecord = 0x00;
constexpr std::uint8_t kStringRecord = 0x06;
constexpr std::uint8_t kPrimitiveArrayRecord = 0x0F;
constexpr std::uint8_t kEndRecord = 0x0B;
constexpr std::uint8_t kByteElementType = 0x02;
constexpr std::int32_t kRootId = 1;

// Bytes go out lowest first: 258 becomes 02 01 00 00. The unsigned copy gives plain bit shifts for
// negative values too, so -1 becomes four FF bytes.
void PutInt32(BinaryMessage::Bytes& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

// The header takes 17 bytes: the record type and four 32-bit numbers. Read compares each of them
// with the same values.
void PutHeader(BinaryMessage::Bytes& out) {
    out.push_back(kHeaderRecord);
    PutInt32(out, kRootId);
    PutInt32(out, -1);  // header id
    PutInt32(out, 1);   // major version
    PutInt32(out, 0);   // minor version
}

// Length prefix: 7 bits a byte, lowest group first, the top bit set on every byte but the last.
void PutLength(BinaryMessage::Bytes& out, std::uint32_t length) {
    // For 300 the first byte is AC (the low seven bits, 2C, plus the top bit) and the second is
    // 02. A length of 0 skips the loop and writes a single 00.
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
}

// A cursor over bytes it does not own. Each read reports failure by returning false; a failed
// Expect may already have consumed its input, so the caller must stop rather than try another
// reading.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Byte(std::uint8_t& out) {
        if (pos_ >= bytes_.size()) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool Int32(std::int32_t& out) {
        if (Left() < 4) return false;
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        out = static_cast<std::int32_t>(u);
        return true;
    }
    bool Expect(std::uint8_t value) {
        std::uint8_t b;
        return Byte(b) && b == value;
    }
    bool ExpectInt32(std::int32_t value) {
        std::int32_t v;
        return Int32(v) && v == value;
    }
    // At most five groups, and the value must fit a non-negative 32-bit int.
    bool Length(std::size_t& out) {
        // Five groups carry up to 35 bits, so the sum is built in 64 bits and its range checked at
        // the last group. AC 02 gives 44 + (2 << 7) = 300.
        std::uint64_t value = 0;
        for (int group = 0; group < 5; ++group) {
            std::uint8_t b;
            if (!Byte(b)) return false;
            value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) {
                if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
                out = static_cast<std::size_t>(value);
                return true;
            }
        }
        return false;
    }
    bool Take(std::size_t count, std::span<const std::uint8_t>& out) {
        // Comparing with the bytes left avoids adding count to the position, which could wrap for
        // a huge count. The result is a view into the message, not a copy.
        if (count > Left()) return false;
        out = bytes_.subspan(pos_, count);
        pos_ += count;
        return true;
    }
    std::size_t Left() const { return bytes_.size() - pos_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

BinaryMessage::Bytes BinaryMessage::FromText(std::string_view text) {
    Bytes out;
    // 28 covers the most that surrounds the text: 17 header bytes, 1 type, 4 id, up to 5 length
    // and 1 end byte. The text "Hi" makes a message of 26 bytes.
    out.reserve(text.size() + 28);
    PutHeader(out);
    out.push_back(kStringRecord);
    PutInt32(out, kRootId);
    PutLength(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kEndRecord);
    return out;
}

BinaryMessage::Bytes BinaryMessage::FromBytes(std::span<const std::uint8_t> bytes) {
    Bytes out;
    // Here the surrounding bytes are exactly 28, as the count is a fixed 4-byte number followed by
    // the element type.
    out.reserve(bytes.size() + 28);
    PutHeader(out);
    out.push_back(kPrimitiveArrayRecord);
    PutInt32(out, kRootId);
    PutInt32(out, static_cast<std::int32_t>(bytes.size()));
    out.push_back(kByteElementType);
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back(kEndRecord);
    return out;
}

BinaryMessage::Bytes BinaryMessage::From(const Root& root) {
    if (const auto* text = std::get_if<std::string>(&root)) return FromText(*text);
    return FromBytes(std::get<Bytes>(root));
}

std::optional<BinaryMessage::Root> BinaryMessage::Read(std::span<const std::uint8_t> message) {
    Reader r(message);
    if (!r.Expect(kHeaderRecord) || !r.ExpectInt32(kRootId) || !r.ExpectInt32(-1) || !r.ExpectInt32(1) ||
        !r.ExpectInt32(0)) {
        return std::nullopt;
    }
    std::uint8_t kind;
    // Both record kinds carry the root id right after their type byte, so it is checked before the
    // kinds part ways.
    if (!r.Byte(kind) || !r.ExpectInt32(kRootId)) return std::nullopt;
    Root root;
    std::span<const std::uint8_t> payload;
    if (kind == kStringRecord) {
        std::size_t length;
        if (!r.Length(length) || !r.Take(length, payload)) return std::nullopt;
        root = std::string(payload.begin(), payload.end());
    } else if (kind == kPrimitiveArrayRecord) {
        std::int32_t count;
        // A negative count is turned away before the cast, which would make it an enormous size.
        if (!r.Int32(count) || count < 0 || !r.Expect(kByteElementType) ||
            !r.Take(static_cast<std::size_t>(count), payload)) {
            return std::nullopt;
        }
        root = Bytes(payload.begin(), payload.end());
    } else {
        return std::nullopt;
    }
    // The end record must also be the last byte, so a message with anything after it is rejected.
    if (!r.Expect(kEndRecord) || r.Left() != 0) return std::nullopt;
    return root;
}
