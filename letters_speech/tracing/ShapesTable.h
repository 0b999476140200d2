#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector2.h"
#include "letters_speech/tracing/TableShape.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class AudioController;

// The tracing picker: three sections of cells (lower case, upper case, numbers) on one strip, section
// buttons that jump to a section and light the one in view, and cells that open the tracing game on
// their figure.
class ShapesTable : public engine::Component {
public:
    enum class TableType { LowerCase = 0, UpperCase = 1, Number = 2 };
    static constexpr float kChosenScale = 1.2f;
    // The strip's x that shows each section, and the bounds between them.
    static constexpr float kSectionX[3] = {1409.735f, 9.28894f, -1390.631f};
    static constexpr float kSectionBound = 550.0f;
    static constexpr float kFrameWidth = 1280.0f;

    // The cells of the section the child chose from, in section order.
    static inline std::vector<TableShape::Record> shapes;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(shapes);

    std::vector<engine::Ref<TableShape>> lowerShapes, upperShapes, numberShapes;
    TableType tableType = TableType::LowerCase;
    float speed = 10;
    engine::Ref<engine::RectTransform> rect;
    int activeFrame = 0;
    engine::Vector2 targetPos{};
    bool move = false;
    engine::Ref<::AudioController> AudioController;
    std::vector<engine::Ref<engine::GameObject>> scrollerBtns;
    std::vector<engine::Ref<engine::GameObject>> scrollerBgs;
    engine::Ref<engine::ScrollRect> contentScroller;
    bool isClicked = false;
    bool toggleAudio = false;

    // The section a strip position shows: 0, 1 or 2.
    static int SectionAt(float x);

    void InitTable(const std::vector<engine::Ref<TableShape>>& cells, const std::string& key);
    void LoadTracingScene(const std::vector<engine::Ref<TableShape>>& cells, const std::string& key, TableShape* cell);
    void ToggleIndex(int index);
    void ClickPrevious();
    void ClickNext();
    void ResetScaling();
    void UpdateScollerIcons();
    void Scaller(int index);
    void SetTrue();
    void SetFalse();
    static void OnLoadFailed(const std::string& message);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine CreateShapes();
    void Click();
    std::string ButtonName(int index) const;
};
