#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/RunReset.h"

enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

// One cell of the tracing picker: the figure's 1-based place in its section, read from the text after
// the first "-" of the cell's name when it is not set.
class TableShape : public engine::Component {
public:
    // What a cell stands for, kept past the picker's scene.
    struct Record {
        int ID = -1;
        StarsNumber starsNumber = StarsNumber::ZERO;
        bool operator==(const Record&) const = default;
    };

    int ID = -1;
    StarsNumber starsNumber = StarsNumber::ZERO;

    // The cell chosen last.
    static inline std::optional<Record> selectedShape;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(selectedShape);

    Record AsRecord() const { return {ID, starsNumber}; }
    // The number after the first "-" of a name; -1 when there is none.
    static int ParseID(const std::string& objectName);

protected:
    void Start() override;
};
