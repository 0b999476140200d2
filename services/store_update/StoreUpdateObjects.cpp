/*
 * Asking each checker for its instance is what places it, so the results go unused.
 */
#include "services/store_update/StoreUpdateObjects.h"

#include "engine/core/GameObject.h"
#include "services/store_update/RemoteContentChecker.h"
#include "services/store_update/RemoteUpdateChecker.h"

void StoreUpdateObjects::Build() {
    RemoteUpdateChecker::Instance();
    RemoteContentChecker::Instance();
}
