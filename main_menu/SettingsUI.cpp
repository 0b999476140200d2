#include "main_menu/SettingsUI.h"
