/*
 * Fills the static skill table from the first source that can be parsed. StartParsing chooses the
 * cloud or the offline path; a cloud answer arrives in OnSuccess or OnFail, and both can fall back
 * to LoadOffline, which tries the cached copy and then starts _Init for the built-in resource. The
 * sources all go through Parse, which stores the table and raises ParseComplete. The table and the
 * callbacks are static, so they do not belong to one loader.
 */
#include "foundation/loaders/GameData_Deserialize.h"

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "foundation/catalogues/ResourcePath.h"
#include "foundation/loaders/ACTIVITY_TYPE.h"
#include "foundation/reachability/BRInternet.h"
#include "services/cloud/FireDatabaseService.h"
#include "services/cloud/PlayerPrefsService.h"

using brm::PlayerLocalDataStore::PlayerPrefsService;

// An existing holder of that name is reused. A failure leaves _instance unset, so the next call
// tries again.
GameData_Deserialize* GameData_Deserialize::instance() {
    if (_instance) return _instance.Get();
    engine::GameObject* holder = engine::GameObject::Find(kHolderName);
    if (!holder) holder = engine::GameObject::Create(kHolderName);
    if (!holder) {
        engine::Log::AppError(kCreateFailedLog);
        return nullptr;
    }
    engine::Object::DontDestroyOnLoad(holder);
    engine::GameObject* object = engine::GameObject::Create(kObjectName, holder->GetTransform());
    GameData_Deserialize* loader = object ? object->AddComponent<GameData_Deserialize>() : nullptr;
    if (!loader) {
        engine::Log::AppError(kCreateFailedLog);
        return nullptr;
    }
    _instance = loader;
    return loader;
}

void GameData_Deserialize::CheckForInstance() {
    // A second loader destroys its whole game object, not just the component, so it should not
    // share an object with other work.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // Registered here too, so a loader placed in a scene is the one instance() hands out, not a second.
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void GameData_Deserialize::StartParsing() {
    // The old table goes first, so Get_Bubble returns nothing until a source has been parsed.
    GameData.reset();
    BRInternet* internet = BRInternet::Instance();
    if (internet && internet->Status()) {
        GetDataFromFirebase();
        return;
    }
    LoadOffline();
}

void GameData_Deserialize::LoadOffline() {
    const std::string cached = PlayerPrefsService::GetStringValue(kLocalCopyKey);
    // A stored copy that does not parse is treated like an empty one and leads to the resource.
    if (!cached.empty() && Parse(cached)) return;
    StartCoroutine(_Init());
}

void GameData_Deserialize::GetDataFromFirebase() {
    // The answer may come after the loader is gone; the Ref then tests false and the callback does
    // nothing.
    engine::Ref<GameData_Deserialize> self(this);
    brm::database::FireDatabaseService::GetGeneralData(
        "", kCloudRecord,
        [self](const std::string& data) {
            if (self) self->OnSuccess(data);
        },
        [self](const std::string& msg) {
            if (self) self->OnFail(msg);
        });
}

void GameData_Deserialize::OnSuccess(const std::string& data) {
    engine::Log::AppError("Received Data :" + data);
    // Only a readable table replaces the cached copy: an empty or broken record would spoil it for good.
    if (Parse(data)) {
        PlayerPrefsService::SetStringValue(kLocalCopyKey, data);
        return;
    }
    LoadOffline();
}

void GameData_Deserialize::OnFail(const std::string& msg) {
    engine::Log::AppError("Received Data Fail :" + msg);
    LoadOffline();
}

engine::Routine GameData_Deserialize::_Init() {
    if (ParseStart && GameData) {
        ParseStart();
        IsParsed = false;
    }
    const auto file = ResourcePath::TextResource(kResource);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!in) {
        engine::Log::Warning(std::string("Skill table resource missing: ") + kResource);
        co_return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Puts ParseComplete in a later frame on this path, whereas a cached copy raises it inside
    // LoadOffline.
    co_await engine::Wait::NextFrame();
    dataAsJson = text;
    engine::Log::AppError("dataAsJson" + dataAsJson);
    Parse(dataAsJson);
}

// Text that is no table leaves GameData and IsParsed as they were. The table is stored before
// ParseComplete runs, so the handler can read it.
bool GameData_Deserialize::Parse(const std::string& text) {
    auto root = GameRoot::Parse(text);
    if (!root) return false;
    GameData = std::move(*root);
    IsParsed = true;
    if (ParseComplete) ParseComplete();
    return true;
}

// Gives a copy, which stays valid when the table is reset. Case matters: "Story" is found, "story"
// is not.
std::optional<Activity> GameData_Deserialize::Get_Bubble(const std::string& bubble) {
    if (bubble.empty() || !GameData) return std::nullopt;
    const auto type = ActivityTypeFromName(bubble);
    if (!type) return std::nullopt;
    engine::Log::AppError("act : " + bubble);
    return GameData->bubbles.Of(*type);
}
