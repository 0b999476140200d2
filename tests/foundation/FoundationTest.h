#pragma once

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"

namespace testsupport {

// A world whose application keeps its data in a fresh temporary folder, with a preference store there.
class FoundationTest : public WorldTest {
public:
    FoundationTest() {
        world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        world.Service<engine::PreferenceStore>();
    }

    TempDir dataDir;
};

}  // namespace testsupport
