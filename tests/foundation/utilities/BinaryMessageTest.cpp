/*
 * Checks BinaryMessage byte by byte: a text or a byte array is wrapped between a fixed header and
 * an end byte, and Read must give the same value back or nothing at all. The writing tests fix the
 * layout, and the refusal tests then use positions in that layout to break one thing at a time.
 */
#include "foundation/utilities/BinaryMessage.h"

#include <gtest/gtest.h>

namespace {

using Bytes = BinaryMessage::Bytes;

// These 17 bytes come first in each message, so the root record starts at index 17. The indexes
// used in the tests below depend on this length.
Bytes Header() {
    return {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(BinaryMessageTest, TextAndByteFormsAreByteExact) {
    struct Case {
        const char* name;
        Bytes actual;
        Bytes expected;
    };
    const Bytes abc{0x61, 0x62, 0x63};
    const Case cases[] = {
        {"abc", BinaryMessage::FromText("abc"), Concat({Header(), {0x06, 0x01, 0, 0, 0, 0x03}, abc, {0x0B}})},
        {"empty text", BinaryMessage::FromText(""), Concat({Header(), {0x06, 0x01, 0, 0, 0, 0x00, 0x0B}})},
        {"abc bytes", BinaryMessage::FromBytes(abc),
         Concat({Header(), {0x0F, 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x02}, abc, {0x0B}})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // 17 header bytes, 5 bytes of record start, 1 length byte, 3 letters and 1 end byte make 27.
    // Without the letters 24 remain.
    EXPECT_EQ(BinaryMessage::FromText("abc").size(), 27u);
    EXPECT_EQ(BinaryMessage::FromText("").size(), 24u);
}

TEST(BinaryMessageTest, LengthPrefixUsesSevenBitGroups) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // Each byte carries seven bits, lowest group first, and its top bit says that more follow. 300
    // is 2 * 128 + 44, so 44 with the top bit set gives 0xAC and then comes 0x02. 20000 needs
    // three groups: 32, 28 and 1.
    for (const auto& c : {Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{300, {0xAC, 0x02}}, Case{976, {0xD0, 0x07}},
                          Case{20000, {0xA0, 0x9C, 0x01}}}) {
        const Bytes message = BinaryMessage::FromText(std::string(c.length, 'x'));
        // The prefix follows the 17 header bytes and the 5 bytes of record start, so it begins at
        // index 22.
        EXPECT_EQ(Bytes(message.begin() + 22, message.begin() + 22 + static_cast<long>(c.prefix.size())), c.prefix)
            << c.length;
        auto back = BinaryMessage::Read(message);
        ASSERT_TRUE(back) << c.length;
        EXPECT_EQ(std::get<std::string>(*back).size(), c.length);
    }
}

TEST(BinaryMessageTest, ReadsBackWhatItWrites) {
    const std::string utf8 = "h\xC3\xA9llo \xF0\x9F\x8C\x88";
    auto text = BinaryMessage::Read(BinaryMessage::FromText(utf8));
    ASSERT_TRUE(text);
    EXPECT_EQ(std::get<std::string>(*text), utf8);
    // A zero at the front would cut the data short if it were handled as a C string, and 255 would
    // suffer from a signed reading.
    const Bytes raw{0, 1, 2, 255};
    auto bytes = BinaryMessage::Read(BinaryMessage::FromBytes(raw));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::get<Bytes>(*bytes), raw);
}

TEST(BinaryMessageTest, RefusesAnythingButOneRootBetweenHeaderAndEnd) {
    const Bytes good = BinaryMessage::FromText("abc");
    // Changes one byte in a copy of the good message, so a refusal can only be due to that byte.
    auto with = [&](std::size_t index, std::uint8_t value) {
        Bytes b = good;
        b[index] = value;
        return b;
    };
    Bytes trailing = good;
    trailing.push_back(0x00);
    Bytes longLength = good;
    longLength[22] = 0x04;  // claims one byte more than is there
    Bytes hugeCount = BinaryMessage::FromBytes(Bytes{1, 2});
    // The four count bytes, lowest first, now say 0x7FFFFFFF, about two billion, while two data
    // bytes follow. Read has to compare the count with what is left in the message.
    hugeCount[22] = 0xFF;
    hugeCount[23] = 0xFF;
    hugeCount[24] = 0xFF;
    hugeCount[25] = 0x7F;
    // Five groups of seven bits already cover a 32-bit length, so a prefix that asks for a sixth
    // byte must be refused.
    const Bytes endless = Concat({Header(), {0x06, 0x01, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}});
    const struct {
        const char* name;
        Bytes message;
    } cases[] = {
        {"empty", {}},
        {"truncated", Bytes(good.begin(), good.end() - 1)},
        {"header only", Header()},
        {"wrong record kind", with(17, 0x07)},
        {"wrong object id", with(18, 0x02)},
        {"wrong header id", with(5, 0x00)},
        {"no end record", with(26, 0x0C)},
        {"trailing bytes", trailing},
        {"length past the end", longLength},
        {"count past the end", hugeCount},
        {"length prefix without end", endless},
        {"byte array of another element type", with(17, 0x0F)},
    };
    for (const auto& c : cases) EXPECT_FALSE(BinaryMessage::Read(c.message)) << c.name;
}

}  // namespace
