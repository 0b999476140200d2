/*
 * Checks how a voice-over clip is found by a number in its name and then narrated. The part of the
 * name before the first @ is compared with the id, and the first match in list order wins. A table
 * covers the search alone; another test sends the result through the sound controller, and the
 * last one covers the companion object.
 */
#include "ui/audio/VoiceOverManager_2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AudioTest.h"
#include "LogCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

class VoiceOverManager_2Test : public uitest::AudioTest {
public:
    // The clips keep the order of the names, which matters when two share an id.
    VoiceOverManager_2* Voices(std::vector<std::string> names) {
        auto* voices = engine::GameObject::Create("Voices")->AddComponent<VoiceOverManager_2>();
        for (const auto& name : names) voices->audioClip.push_back(Clip(name, 1.0));
        return voices;
    }
};

struct IdCase {
    const char* name;
    std::vector<std::string> clips;
    const char* expected;  // nullptr: no clip
};
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class VoiceOverIdTest : public VoiceOverManager_2Test, public ::testing::WithParamInterface<IdCase> {};

// Each case looks for id 12, so the table only varies the clip names.
TEST_P(VoiceOverIdTest, TheIdMatchesTheNameUpToItsFirstSeparatorExactly) {
    auto clip = Voices(GetParam().clips)->FindClip(12);
    if (!GetParam().expected) {
        EXPECT_EQ(clip, nullptr);
    } else {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), GetParam().expected);
    }
}

// The id is compared as text and in full. "12@3@x" is cut to "12" and matches, "120@many" gives
// "120" and does not, and "012@x" fails although its number is 12.
INSTANTIATE_TEST_SUITE_P(Names, VoiceOverIdTest,
                         ::testing::Values(IdCase{"Exact", {"1@one", "120@many", "12@twelve"}, "12@twelve"},
                                           IdCase{"FirstOfTwo", {"12@first", "12@second"}, "12@first"},
                                           IdCase{"CutAtTheFirstSeparator", {"12@3@x"}, "12@3@x"},
                                           IdCase{"NoSeparatorIsTheWholeName", {"12"}, "12"},
                                           IdCase{"PrefixesDoNotMatch", {"1@one", "120@many", "123"}, nullptr},
                                           IdCase{"LeadingZeroDoesNotMatch", {"012@x"}, nullptr},
                                           IdCase{"Empty", {}, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VoiceOverManager_2Test, AMatchPlaysAsNarrationAndNoMatchOnlySilencesAndLogsOnce) {
    auto* sounds = MerrowinAudioController::Create(nullptr);
    Step();
    auto* voices = Voices({"7@seven"});
    voices->PlayVoiceOver(7);
    EXPECT_TRUE(sounds->GameNarration->IsPlaying());
    testsupport::LogCapture log;
    // The 1 s clip of id 7 is still sounding, as no frame has passed, so the silence below comes
    // from this call.
    voices->PlayVoiceOver(8);
    EXPECT_FALSE(sounds->GameNarration->IsPlaying());
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of lines that hold the message.
    for (const auto& line : log.Lines()) lines += line.find("No voice-over clip for id 8") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(VoiceOverManager_2Test, ItsCompanionObjectGoesWhenItIsDisabled) {
    auto* voices = Voices({});
    auto* companion = engine::GameObject::Create("Companion");
    voices->obj = companion;
    // Disabling the component is enough to remove the companion; the voice's own object stays
    // alive.
    voices->SetEnabled(false);
    Step();
    // Read through the component's own reference, since the local pointer may no longer point to a
    // living object.
    EXPECT_FALSE(voices->obj);
}

}  // namespace
