#pragma once

#include "engine/core/Component.h"

// Asks for the external-storage write permission when it starts.
class FilePermission : public engine::Component {
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

protected:
    void Start() override;
};
