#include "foundation/constants/GlobalConstant.h"

#include "engine/storage/PlayerPrefs.h"

float GlobalConstant::promo_version() { return engine::PlayerPrefs::GetFloat(PromoVersion, 1.0f); }

void GlobalConstant::set_promo_version(float version) { engine::PlayerPrefs::SetFloat(PromoVersion, version); }
