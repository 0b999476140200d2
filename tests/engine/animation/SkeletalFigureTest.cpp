/*
 * Animates a small two-part figure and checks sprites, positions, callbacks and, in one test,
 * rendered pixels. Skins map part names to sprites, clips move parts or swap their attachments,
 * and numbered tracks play clips side by side, with higher tracks applied over lower ones.
 * Starting a clip returns an entry that carries its own time, time scale and completion signal.
 * Each test gets a new figure from SetUp, dressed in the base skin and with nothing playing.
 */
#include "engine/animation/SkeletalFigure.h"

#include <gtest/gtest.h>

#include <functional>

#include "LogCapture.h"
#include "MainCamera.h"
#include "WorldTest.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A frog of two parts drawn from art-kit shapes: a body and a pair of eyes that blink.
class SkeletalFigureTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        ArtKit& art = world.Service<ArtKit>();
        greenBody =
            art.Shape({.kind = ShapeKind::Circle, .width = 100, .height = 100, .fill = Color::Green()}, "body-green");
        purpleBody = art.Shape({.kind = ShapeKind::Circle, .width = 100, .height = 100, .fill = {0.6f, 0, 0.8f, 1}},
                               "body-purple");
        openEyes = art.Shape({.kind = ShapeKind::RoundedRectangle, .width = 40, .height = 40, .fill = Color::White()},
                             "eyes-open");
        shutEyes = art.Shape({.kind = ShapeKind::RoundedRectangle, .width = 40, .height = 40, .fill = Color::Red()},
                             "eyes-shut");

        frog = GameObject::Create("Frog");
        // The figure is configured while inactive, so its parts, skins, clips and initial skin are
        // in place when activation dresses it.
        frog->SetActive(false);
        body = GameObject::Create("Body", frog->GetTransform())->AddComponent<SpriteRenderer>();
        // The eyes hang below the body, so clips address them as "Body/Eyes" and they move along
        // with the body, whereas skins call them just "Eyes".
        eyes = GameObject::Create("Eyes", body->GetTransform())->AddComponent<SpriteRenderer>();
        eyes->GetTransform()->SetLocalPosition({0, 0.2f, 0});
        eyes->SetSortingOrder(1);
        figure = frog->AddComponent<SkeletalFigure>();

        FigureSkin base("base");
        // Two arguments set the sprite a part wears by default; three set a named attachment,
        // which a clip's attachment track can switch to.
        base.Set("Body", greenBody).Set("Eyes", openEyes).Set("Eyes", "open", openEyes).Set("Eyes", "shut", shutEyes);
        figure->AddSkin(base);
        // This skin leaves out the eyes and their attachments, which the skin tests use to tell
        // replacing a skin from mixing skins.
        figure->AddSkin(FigureSkin("purple").Set("Body", purpleBody));
        figure->AddAnimationClip(std::make_shared<AnimationClip>(
            "blink", std::vector{AnimationTrack::Attachments("Body/Eyes", {{0.0, "open"}, {0.8, "shut"}})}, true, 1.0));
        figure->AddAnimationClip(std::make_shared<AnimationClip>(
            "hop", std::vector{AnimationTrack::Position("Body", {{0.0, {0, 0, 0}}, {0.5, {0, 1, 0}}})}, false));
        // A single key makes this a constant pose of -1, easy to tell from the hop's range of 0 to
        // 1.
        figure->AddAnimationClip(std::make_shared<AnimationClip>(
            "sink", std::vector{AnimationTrack::Position("Body", {{0.0, {0, -1, 0}}})}, true, 1.0));
        figure->initialSkin = "base";
        frog->SetActive(true);
    }

    std::string EyesShown() const { return eyes->GetSprite() ? eyes->GetSprite()->Name() : "(none)"; }
    float BodyHeight() const { return body->GetTransform()->LocalPosition().y; }

    SpritePtr greenBody, purpleBody, openEyes, shutEyes;
    GameObject* frog = nullptr;
    SpriteRenderer* body = nullptr;
    SpriteRenderer* eyes = nullptr;
    SkeletalFigure* figure = nullptr;
};

TEST_F(SkeletalFigureTest, ALoopingAnimationChangesWhatIsDrawnOverTime) {
    EXPECT_EQ(body->GetSprite(), greenBody) << "the initial skin dresses the parts";
    std::vector<std::pair<int, std::string>> completions;
    figure->onComplete.Add([&](int track, const std::string& name) { completions.emplace_back(track, name); });
    auto entry = figure->SetAnimation(0, "blink", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(figure->CurrentAnimationName(0), "blink");

    std::vector<std::string> shown;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // Records changes rather than frames, so the check covers the order of the sprites and not
        // the exact frame of each switch.
        if (shown.empty() || shown.back() != EyesShown()) shown.push_back(EyesShown());
    }
    // 2.5 s of a 1 s loop: shut from 0.8 to 1, open again, shut again.
    EXPECT_EQ(shown, (std::vector<std::string>{"eyes-open", "eyes-shut", "eyes-open", "eyes-shut", "eyes-open"}));
    EXPECT_EQ(completions, (std::vector<std::pair<int, std::string>>{{0, "blink"}, {0, "blink"}}));
    EXPECT_EQ(entry->CompletedPasses(), 2);
}

TEST_F(SkeletalFigureTest, TheDrawnPixelsFollowTheAnimation) {
    world.Service<Screen>().SetResolution(200, 200);
    testsupport::PlaceMainCamera()->SetBackgroundColor(Color::Black());
    const auto eyesPixel = [&] {
        auto shot = world.Service<Renderer>().CaptureScreen();
        // The body rests at the origin, so this is the world position of the eyes. Asking the
        // camera for the pixel keeps the test free of assumptions about its view size.
        const Vector3 at = Camera::Main()->WorldToScreenPoint({0, 0.2f, 0});
        // A failed capture gives transparent black, which matches neither expected colour, so the
        // test fails instead of crashing.
        return shot ? shot->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) : Color32(0, 0, 0, 0);
    };
    figure->SetAnimation(0, "blink", true);
    EXPECT_EQ(eyesPixel(), Color32(255, 255, 255, 255));
    figure->Advance(0.9);
    EXPECT_EQ(eyesPixel(), Color32(255, 0, 0, 255));
}

TEST_F(SkeletalFigureTest, SkinsChangeAndMixByName) {
    EXPECT_TRUE(figure->SetSkin("purple"));
    EXPECT_EQ(body->GetSprite(), purpleBody);
    EXPECT_EQ(eyes->GetSprite(), nullptr) << "a skin without the part leaves its setup sprite (none here)";

    EXPECT_TRUE(figure->SetMixedSkin({"base", "purple"}));
    EXPECT_EQ(body->GetSprite(), purpleBody) << "later skins win";
    EXPECT_EQ(eyes->GetSprite(), openEyes) << "earlier skins fill the rest";
    EXPECT_EQ(figure->Skin().Name(), "mixed");

    // The "shut" attachment is defined in the base skin alone, so finding it shows that mixing
    // carries over named attachments as well as default sprites.
    figure->SetAnimation(0, "blink", true);
    figure->Advance(0.9);
    EXPECT_EQ(eyes->GetSprite(), shutEyes) << "attachments resolve through the mixed skin";

    testsupport::LogCapture log;
    EXPECT_FALSE(figure->SetSkin("tartan"));
    EXPECT_FALSE(figure->SetSkin("tartan"));
    EXPECT_EQ(body->GetSprite(), purpleBody);
    // False means that some name was missing, not that nothing happened: the base skin is applied,
    // and the body turns from purple to green.
    EXPECT_FALSE(figure->SetMixedSkin({"base", "tartan"})) << "a missing part of the mix is reported";
    EXPECT_EQ(body->GetSprite(), greenBody) << "the skins it found are mixed";
    EXPECT_EQ(log.Lines().size(), 1u) << "a missing name is reported once";
}

TEST_F(SkeletalFigureTest, HigherTracksLayerOverTheBaseAndClearingRestoresIt) {
    figure->SetAnimation(0, "hop", false);
    figure->SetAnimation(1, "blink", true);
    figure->Advance(0.25);
    EXPECT_NEAR(BodyHeight(), 0.5f, 1e-4f);
    // Setting an animation shows its first pose at once, without waiting for an Advance.
    figure->SetAnimation(2, "sink", true);
    EXPECT_NEAR(BodyHeight(), -1.0f, 1e-4f) << "track 2 keys the body over track 0";
    // The time is now 0.85 s on both lower tracks: blink is past its key at 0.8, and the hop ended
    // at 0.5 and holds height 1, hidden beneath track 2.
    figure->Advance(0.6);
    EXPECT_EQ(EyesShown(), "eyes-shut") << "track 1 still runs";
    figure->ClearTrack(2);
    EXPECT_NEAR(BodyHeight(), 1.0f, 1e-4f) << "the held hop shows its last pose";
    // The hop would otherwise hold its last pose; emptying track 0 lets the body fall back to its
    // setup position.
    figure->SetEmptyAnimation(0, 0.0);
    figure->ClearTrack(1);
    EXPECT_NEAR(BodyHeight(), 0.0f, 1e-4f) << "no track: the setup pose";
    EXPECT_EQ(EyesShown(), "eyes-open");
    EXPECT_EQ(figure->Current(0), nullptr);
}

TEST_F(SkeletalFigureTest, QueuedAnimationsFollowAfterTheCompletionAndDelay) {
    std::vector<std::string> log;
    auto hop = figure->SetAnimation(0, "hop", false);
    hop->onComplete.Add([&] { log.push_back("hop done"); });
    // The hop ends at 0.5 s and the delay adds 0.2, so blink is due at 0.7 s.
    auto blink = figure->AddAnimation(0, "blink", true, 0.2);
    ASSERT_NE(blink, nullptr);
    figure->Advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"hop done"});
    EXPECT_EQ(figure->CurrentAnimationName(0), "hop") << "the delay runs after the completion";
    figure->Advance(0.1);
    EXPECT_EQ(figure->CurrentAnimationName(0), "hop");
    // This reaches 0.75 s. The blink starts at 0, so the 0.05 s beyond the delay is not credited
    // to it.
    figure->Advance(0.15);
    EXPECT_EQ(figure->Current(0), blink);
    EXPECT_NEAR(blink->Time(), 0.0, 1e-9);

    // On an empty track a queued animation just waits for its delay.
    auto late = figure->AddAnimation(3, "sink", true, 0.5);
    // The waiting entry already counts as the track's current one, although its pose does not show
    // until the delay is over.
    EXPECT_EQ(figure->Current(3), late);
    figure->Advance(0.25);
    EXPECT_NEAR(BodyHeight(), 0.0f, 1e-4f);
    figure->Advance(0.3);
    EXPECT_NEAR(BodyHeight(), -1.0f, 1e-4f);
    // Here the time past the delay does count: 0.25 + 0.3 - 0.5 = 0.05.
    EXPECT_NEAR(late->Time(), 0.05, 1e-6);
}

TEST_F(SkeletalFigureTest, TimeScalesSpeedTheFigureAndOneEntry) {
    int completions = 0;
    figure->onComplete.Add([&](int, const std::string&) { ++completions; });
    figure->timeScale = 2.0;
    auto blink = figure->SetAnimation(0, "blink", true);
    // At double speed, 1 s covers two passes of the 1 s clip.
    figure->Advance(1.0);
    EXPECT_EQ(completions, 2);
    blink->timeScale = 0.5;
    // The two scales multiply: 2 x 0.5 = 1, so this second adds one pass.
    figure->Advance(1.0);
    EXPECT_EQ(completions, 3);
}

TEST_F(SkeletalFigureTest, DurationsAndUnknownNames) {
    EXPECT_DOUBLE_EQ(figure->AnimationDuration("blink"), 1.0);
    EXPECT_DOUBLE_EQ(figure->AnimationDuration("hop"), 0.5);
    // An unknown name gives a duration of 0 here, while starting or queueing one gives a null
    // entry.
    EXPECT_DOUBLE_EQ(figure->AnimationDuration("dance"), 0.0);
    testsupport::LogCapture log;
    EXPECT_EQ(figure->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(figure->AddAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SkeletalFigureTest, ACompletionListenerMayReplaceOrClearItsTrack) {
    figure->SetAnimation(0, "hop", false)->onComplete.Add([&] { figure->SetAnimation(0, "blink", true); });
    figure->SetAnimation(1, "hop", false)->onComplete.Add([&] { figure->ClearTracks(); });
    // Both hops end in this advance, and their listeners change the tracks while the figure is
    // still working through them. Track 0 is handled first and gets the blink, which track 1's
    // listener then clears.
    figure->Advance(0.6);
    EXPECT_EQ(figure->Current(0), nullptr) << "track 1's listener cleared every track after track 0 moved on";
    EXPECT_EQ(figure->Current(1), nullptr);
}

TEST_F(SkeletalFigureTest, ACompletionListenerMayDestroyTheFigureAtOnce) {
    struct Case {
        const char* name;
        std::function<void(SkeletalFigure&, std::function<void()>)> listen;
    };
    const Case cases[] = {
        {"entry",
         [](SkeletalFigure& f, std::function<void()> gone) { f.SetAnimation(0, "hop", false)->onComplete.Add(gone); }},
        {"figure",
         [](SkeletalFigure& f, std::function<void()> gone) {
             f.SetAnimation(0, "hop", false);
             f.onComplete.Add([gone](int, const std::string&) { gone(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying a copy leaves the fixture's frog intact for the next case. The listener is
        // added to the copy, after it was made.
        GameObject* box = Instantiate(frog);
        ASSERT_NE(box, nullptr);
        auto* copy = box->GetComponent<SkeletalFigure>();
        Ref<GameObject> boxRef(box);
        c.listen(*copy, [boxRef] { Object::DestroyImmediate(boxRef.Get()); });
        // Gives the advance more work after the listener has destroyed the figure, so continuing
        // through the tracks would touch freed memory.
        copy->SetAnimation(1, "blink", true);  // another track after the one that ends
        copy->Advance(0.6);
        EXPECT_FALSE(boxRef);
    }
}

TEST_F(SkeletalFigureTest, ACopyAnimatesItsOwnParts) {
    auto entry = figure->SetAnimation(0, "hop", false);
    figure->Advance(0.25);
    GameObject* copy = Instantiate(frog);
    auto* copied = copy->GetComponent<SkeletalFigure>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->Current(0), entry) << "entries are not shared";
    // The copy resumes the hop at 0.25 s and reaches its end at height 1, while the original stays
    // halfway at 0.5.
    copied->Advance(0.25);
    EXPECT_NEAR(copy->GetTransform()->Find("Body")->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(BodyHeight(), 0.5f, 1e-4f);
    // The copy was made with its body at 0.5, yet clearing returns it to 0, so its setup pose is
    // not taken from the pose it had when copied.
    copied->ClearTracks();
    EXPECT_NEAR(copy->GetTransform()->Find("Body")->LocalPosition().y, 0.0f, 1e-4f)
        << "the copy's setup pose is its own";
}

}  // namespace
}  // namespace engine
