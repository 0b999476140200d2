#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

// Puts the hub's main page on the page stack once the menu scene has loaded, with the menu's music.
class MenuManager : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};
