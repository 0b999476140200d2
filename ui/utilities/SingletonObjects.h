#pragma once

#include "foundation/singletons/PoolGenericSingleton.h"

// An empty singleton kept across scene loads: its object carries whatever a scene hangs under it.
class SingletonObjects : public Toyhouse::Pool::Singleton::GenericSingleton<SingletonObjects> {
public:
    SingletonObjects() { dontDestroyOnLoad = true; }
};
