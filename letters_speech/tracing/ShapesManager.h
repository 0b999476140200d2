#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunReset.h"
#include "engine/scene/Template.h"

// One section of tracing figures (lower case, upper case or numbers): the figure templates in cell order.
class ShapesManager : public engine::Component {
public:
    static constexpr const char* kLower = "LShapesManager";
    static constexpr const char* kUpper = "UShapesManager";
    static constexpr const char* kNumbers = "NShapesManager";

    std::string shapeLabel = "Shape";
    std::string shapePrefix = "Shape";
    std::string sceneName;
    int lastSelectedGroup = 0;
    // Cell ID n opens entry n - 1.
    std::vector<std::shared_ptr<const engine::Template>> shapes;

    // The section the child chose in the picker.
    static inline std::string shapeManagerReference;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(shapeManagerReference);

protected:
    void Awake() override { lastSelectedGroup = 0; }
};
