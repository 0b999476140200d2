/*
 * Checks that generated GUID texts have the version 4 shape and stay distinct even when the shared
 * random generator is reseeded before each draw. A hand-written predicate does the shape check.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

namespace {

// xxxxxxxx-xxxx-4xxx-Nxxx-xxxxxxxxxxxx with lower-case hex digits and N one of 8, 9, a, b.
bool HasVersionFourLayout(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison covers both errors: a dash at a wrong index and a missing dash at a right
        // one.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

TEST(GuidTest, TextsAreVersionFourInTheUsualLayout) {
    // The first group has 12 digits instead of 8, which makes 40 characters in all, so the length
    // check rejects it.
    EXPECT_FALSE(HasVersionFourLayout("0123456789ab-cdef-4000-8000-000000000000"));
    for (int i = 0; i < 200; ++i) {
        const std::string text = engine::Guid::NewText();
        ASSERT_TRUE(HasVersionFourLayout(text)) << text;
    }
}

TEST(GuidTest, SeedingTheSharedGeneratorDoesNotRepeatThem) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        engine::Random::InitState(1);
        seen.insert(engine::Guid::NewText());
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
