#include "ui/cards/BezierCards.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

using engine::Vector3;
using Kestrelwood::Common::BezierCards;

// The curve runs straight from (0, 0) to (3, 3) with its controls at the thirds, so the point for t is
// (3t, 3t) for any t and the heading is 45 degrees everywhere.
constexpr float kSpan = 3.0f;
constexpr float kHeading = 45.0f;

class BezierCardsTest : public testsupport::WorldTest {
public:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("Curve");
        cards_ = object->AddComponent<BezierCards>();
        cards_->curveStartPoint = Point("Start", {0, 0, 0});
        cards_->curveStartControl = Point("StartControl", {1, 1, 0});
        cards_->curveEndControl = Point("EndControl", {2, 2, 0});
        cards_->curveEndPoint = Point("End", {kSpan, kSpan, 0});
        hand_ = engine::GameObject::Create("Hand")->GetTransform();
    }

    engine::Transform* Point(const char* name, Vector3 at) {
        engine::Transform* transform = engine::GameObject::Create(name)->GetTransform();
        transform->SetPosition(at);
        return transform;
    }

    // `count` cards under the hand, made last to first so every layout has to reorder them.
    BezierCards::Cards Deal(int count) {
        BezierCards::Cards hand(count);
        for (int i = count - 1; i >= 0; --i)
            hand[i] = engine::GameObject::Create("Card" + std::to_string(i), hand_)->GetTransform();
        return hand;
    }

    static float TOf(const engine::Ref<engine::Transform>& card) { return card->Position().x / kSpan; }

    BezierCards* cards_ = nullptr;
    engine::Transform* hand_ = nullptr;
};

struct LayoutCase {
    const char* name;
    std::function<void(BezierCards&, const BezierCards::Cards&)> lay;
    int count;
    std::vector<float> t;        // per card, in list order
    std::vector<int> siblingOf;  // per card, its sibling index afterwards
};

TEST_F(BezierCardsTest, AlignmentsPlaceEachCardOnTheCurveAndOrderTheSiblings) {
    const auto left = [](BezierCards& b, const BezierCards::Cards& c) { b.LeftAlignment(c, false); };
    const auto right = [](BezierCards& b, const BezierCards::Cards& c) { b.RightAlignment(c); };
    const auto center = [](BezierCards& b, const BezierCards::Cards& c) { b.CenterAlignment(c); };
    const LayoutCase cases[] = {
        // The very ends are nudged: left just past them, right inside them.
        {"left of five", left, 5, {-0.001f, 0.25f, 0.5f, 0.75f, 1.001f}, {0, 1, 2, 3, 4}},
        {"left of two", left, 2, {-0.001f, 1.001f}, {0, 1}},
        {"right of five", right, 5, {0.999f, 0.75f, 0.5f, 0.25f, 0.001f}, {4, 3, 2, 1, 0}},
        {"right of two", right, 2, {0.999f, 0.001f}, {1, 0}},
        // From the middle, alternating sides; only the end is nudged. Siblings end up in curve order.
        {"centre of five", center, 5, {0.5f, 0.25f, 0.75f, 0.0f, 0.999f}, {2, 1, 3, 0, 4}},
        {"centre of three", center, 3, {0.5f, 0.0f, 0.999f}, {1, 0, 2}},
        {"centre of four", center, 4, {0.5f, 0.5f - 1 / 3.0f, 0.5f + 1 / 3.0f, 0.5f - 2 / 3.0f}, {2, 1, 3, 0}},
        // One card: the first slot of each layout, with no step at all.
        {"left of one", left, 1, {-0.001f}, {0}},
        {"right of one", right, 1, {0.999f}, {0}},
        {"centre of one", center, 1, {0.5f}, {0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Transform*> dealt = hand_->Children();
        for (engine::Transform* child : dealt) engine::GameObject::DestroyImmediate(child->GetGameObject());
        const BezierCards::Cards hand = Deal(c.count);
        c.lay(*cards_, hand);
        EXPECT_FLOAT_EQ(cards_->Difference(), c.count < 2 ? 0.0f : 1.0f / (c.count - 1));
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(TOf(hand[i]), c.t[i], 1e-5f);
            EXPECT_NEAR(hand[i]->Position().y, hand[i]->Position().x, 1e-5f);
            EXPECT_NEAR(hand[i]->EulerAngles().z, kHeading, 1e-3f);
            EXPECT_EQ(hand[i]->GetSiblingIndex(), c.siblingOf[i]);
        }
    }
}

TEST_F(BezierCardsTest, ManualRotationTiltsEachCardAtRandomWithinTheLimit) {
    const BezierCards::Cards hand = Deal(5);
    engine::Random::InitState(42);
    cards_->LeftAlignment(hand, true);

    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const float expected = engine::Random::Range(-30.0f, 30.0f);
        EXPECT_FLOAT_EQ(hand[i]->EulerAngles().z, expected);
        EXPECT_GE(hand[i]->EulerAngles().z, -30.0f);
        EXPECT_LE(hand[i]->EulerAngles().z, 30.0f);
        EXPECT_EQ(hand[i]->GetSiblingIndex(), i);
    }
    EXPECT_NEAR(TOf(hand[0]), -0.001f, 1e-5f);
    EXPECT_NEAR(TOf(hand[4]), 1.001f, 1e-5f);

    cards_->_randomRot = 0;
    cards_->LeftAlignment(hand, true);
    for (const auto& card : hand) EXPECT_FLOAT_EQ(card->EulerAngles().z, 0);
}

TEST_F(BezierCardsTest, TheCurveIsRebuiltFromItsTransformsOnEachCall) {
    const BezierCards::Cards hand = Deal(3);
    cards_->LeftAlignment(hand, false);
    EXPECT_NEAR(hand[1]->Position().x, 1.5f, 1e-5f);

    // The whole curve moved right by 10: the next layout follows it.
    for (auto* point :
         {&cards_->curveStartPoint, &cards_->curveStartControl, &cards_->curveEndControl, &cards_->curveEndPoint})
        (*point)->SetPosition((*point)->Position() + Vector3(10, 0, 0));
    cards_->LeftAlignment(hand, false);
    EXPECT_NEAR(hand[1]->Position().x, 11.5f, 1e-5f);
    EXPECT_NEAR(hand[1]->Position().y, 1.5f, 1e-5f);
}

TEST_F(BezierCardsTest, NoCardsOrMissingCardsOrAMissingCurveLeaveTheRestAlone) {
    testsupport::LogCapture log;
    for (bool manual : {false, true}) cards_->LeftAlignment({}, manual);
    cards_->RightAlignment({});
    cards_->CenterAlignment({});
    EXPECT_FLOAT_EQ(cards_->Difference(), 0);
    EXPECT_TRUE(log.Lines().empty());

    // A card destroyed before the layout keeps its slot empty; the others keep theirs.
    BezierCards::Cards hand = Deal(3);
    engine::GameObject::DestroyImmediate(hand[1]->GetGameObject());
    cards_->LeftAlignment(hand, false);
    EXPECT_NEAR(TOf(hand[0]), -0.001f, 1e-5f);
    EXPECT_NEAR(TOf(hand[2]), 1.001f, 1e-5f);

    // Without its end point there is no curve: one log line, the cards stay put.
    hand[0]->SetPosition({-7, -7, 0});
    engine::GameObject::DestroyImmediate(cards_->curveEndPoint->GetGameObject());
    cards_->CenterAlignment(hand);
    EXPECT_EQ(hand[0]->Position(), Vector3(-7, -7, 0));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[BezierCards]"));
}

}  // namespace
