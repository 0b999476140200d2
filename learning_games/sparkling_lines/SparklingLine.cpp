/*
 * Turns a finished drawing into a burning fuse. The first release seen while
 * TouchDrawer::isLineActiviate is set leads to StartBurn, which reverses the points and fetches a
 * spark, and then to the Burn coroutine, which shortens the line step by step. Burn ends by
 * calling the controller's sparkleFireworks, which later clears that flag, so drawing is locked
 * from the press until the bang.
 */
#include "learning_games/sparkling_lines/SparklingLine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "learning_games/sparkling_lines/SparkingAssetEffect.h"
#include "learning_games/sparkling_lines/SparklingTable.h"
#include "learning_games/sparkling_lines/TouchDrawer.h"

int SparklingLine::returnRandomColor() { return engine::Random::Range(0, SparklingTable::kColourCount); }

void SparklingLine::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    timeCount = 0;
    SparklingAsset = engine::GameObject::FindObjectOfType<SparkingAssetEffect>();
    if (lineRenderer && SparklingAsset) lineRenderer->SetColor(SparklingAsset->TrailColour(returnRandomColor()));
}

void SparklingLine::Update() {
    if (burnStarted_) return;
    const engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonUp(0)) return;
    // The flag stays set after the finger lifts, so this test still passes on the release that
    // ends the drawing.
    if (!TouchDrawer::isLineActiviate) return;
    if (SparklingAsset && SparklingAsset->isBackHome) return;
    StartBurn();
}

void SparklingLine::StartBurn() {
    burnStarted_ = true;
    // Reversed, the last point drawn (where the finger lifted) comes first and the spark, walking the
    // indexes down, runs in drawing order.
    if (lineRenderer) {
        myPoints = lineRenderer->Positions();
        std::reverse(myPoints.begin(), myPoints.end());
        lineRenderer->SetPositions(myPoints);
        // With no points lastPos keeps its zero value and the firework goes off at the origin.
        if (!myPoints.empty()) lastPos = myPoints.front();
    }
    engine::GameObject* spark = SparklingAsset ? SparklingAsset->NewSpark() : nullptr;
    if (spark) burningParticle = spark->GetComponentInChildren<engine::ParticleSystem>(true);
    if (SparklingAsset) SparklingAsset->StartWhoosh();
    if (burningParticle && SparklingAsset) {
        // This is a second random draw, so spark and line may differ in colour.
        burningParticle->settings.startColor = SparklingAsset->TrailColour(returnRandomColor());
        burningParticle->Play();
    }
    StartCoroutine(Burn(spark));
}

engine::Routine SparklingLine::Burn(engine::Ref<engine::GameObject> spark) {
    // Points drawn as A, B, C are stored as C, B, A. The spark starts at index 2, which is A, and
    // cutting the count to 2 leaves C, B. Three points take 3 x 0.02 = 0.06 seconds.
    for (int i = lineRenderer ? lineRenderer->PositionCount() - 1 : -1; i >= 0; --i) {
        co_await engine::Wait::Seconds(SparklingTable::kBurnStepSeconds);
        // The renderer may have gone during the wait, so it is tested again before use.
        if (!lineRenderer) break;
        if (spark) spark->GetTransform()->SetPosition(lineRenderer->GetPosition(i));
        lineRenderer->SetPositionCount(i);
        indexRemove = i;
    }
    // Reached for an empty line too, because the firework is what unlocks the next drawing.
    if (SparklingAsset) SparklingAsset->sparkleFireworks(lastPos);
    if (spark) engine::Object::Destroy(spark.Get(), SparklingTable::kBurntLineSeconds);
    engine::Object::Destroy(GetGameObject(), SparklingTable::kBurntLineSeconds);
}
