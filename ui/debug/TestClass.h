#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// A sample record for trying out serialisation by hand; nothing uses it.
struct TestClass {
    static constexpr std::array<int, 3> kSampleArray = {1, 2, 3};

    std::string myString;
    engine::Ref<engine::GameObject> go;
    std::string go_id;
    engine::Vector3 somePosition;
    engine::Color color;
    std::array<int, 3> myArray = kSampleArray;
};
