/*
 * Gathers fixed texts under one class name, so callers share a single spelling of each. Most
 * members are compile-time pointers to string literals and need no instance. The three inline
 * variables FCM_TOKEN, AUTOSCROLLISDONE and isPOPUPSHOWN are different: they can be assigned at
 * run time, and one copy of each is shared by the whole program.
 */
#pragma once

#include <string>

// Names of the Merrowin edition's games: the bakery's items, the scene of each sub-activity, popup
// resource paths, preference keys, the edition ids and the microphone texts.
class MerrowinGameConstants {
public:
    static constexpr const char* FLOUR = "Flour";
    static constexpr const char* BUTTER = "Butter";
    static constexpr const char* BOWL = "Bowl";

    // BAKERY_SCENE and the identifier below it hold the same text, as do the florist and architect
    // pairs. Nothing ties the two halves together, so a renamed scene has to be changed in both.
    static constexpr const char* BAKERY_SCENE = "BakeryMain";
    static constexpr const char* PASTRYCHEF_BUNDLE_IDENTIFIERNAME = "BakeryMain";
    static constexpr const char* FLOWERARRANGEMENT_SCENE = "FlowerShopNew";
    static constexpr const char* CUTEFLORIST_BUNDLE_IDENTIFIERNAME = "FlowerShopNew";
    static constexpr const char* KIDSROOMARRANGEMENT_SCENE = "KidsRoomArrangement";
    static constexpr const char* ARCHITECT_BUNDLE_IDENTIFIERNAME = "KidsRoomArrangement";
    static constexpr const char* JUNIORMECHANIC_BUNDLE_IDENTIFIERNAME = "VehicleAssemblyNew";
    static constexpr const char* CARSPA_BUNDLE_IDENTIFIERNAME = "VehicleWash";
    static constexpr const char* JUICYBLAST_BUNDLE_IDENTIFIERNAME = "JuicerMain";
    static constexpr const char* WONDERCHEF_BUNDLE_IDENTIFIERNAME = "PBPMain";
    static constexpr const char* ICEDELIGHT_BUNDLE_IDENTIFIERNAME = "IcecreamMaker";
    static constexpr const char* FASHIONKID_BUNDLE_IDENTIFIERNAME = "KidsDressingMain";
    static constexpr const char* STYLIST_BUNDLE_IDENTIFIERNAME = "KidsSaloon";
    static constexpr const char* PETSALOON_BUNDLE_IDENTIFIERNAME = "PetSaloonMain";
    static constexpr const char* PARTYPLANNER_BUNDLE_IDENTIFIERNAME = "BirthdayPartyArrangement";
    static constexpr const char* FARMER_BUNDLE_IDENTIFIERNAME = "FarmAnimals";
    static constexpr const char* MUSICMAESTRO_BUNDLE_IDENTIFIERNAME = "KidsMusicMain";
    static constexpr const char* MAGICPHONE_BUNDLE_IDENTIFIERNAME = "BabyPhoneMain";

    // Has no "Popups/" prefix, unlike the four paths after it, so code handling these paths can't
    // add or strip that folder uniformly.
    static constexpr const char* RESULTSCREEN_POPUP = "ResultScreenPopup";
    static constexpr const char* PLAYTUTORIAL_POPUP = "Popups/PlayTutorialPopup";
    static constexpr const char* DECORATE_POPUP = "Popups/DecoratePopup";
    static constexpr const char* PERMISSION_POPUP = "Popups/PermissionPopup";
    static constexpr const char* PROMO_POPUP = "Popups/PromoAppsPopup";

    // The text itself is the key and its style varies from entry to entry. Changing a spelling
    // makes values stored under the old one unreachable.
    static constexpr const char* IS_SUB_MENU = "is_sub_menu";
    static constexpr const char* FIRST_TIME_USER = "FirstTimeUser";
    static constexpr const char* LOGS = "LogsEnabled";
    static constexpr const char* ADS_ENABLED = "AdsEnabled";
    static constexpr const char* SPEECH_RECOGNITION_PERMISSION = "Speech_Recognition_Permission_Granted";
    static constexpr const char* MICROPHONE_NEVERASK = "Microphone_NeverAsk";
    static constexpr const char* REWARD_AD_JSON_VERSION = "Reward_Ad_Json_Version";
    static constexpr const char* SHOW_UPDATE_POPUP = "show_update_popup";
    static constexpr const char* SHOW_CONTENT_POPUP = "show_content_popup";
    // A std::string rather than a constexpr pointer, so an assignment anywhere replaces the text
    // for every later reader.
    static inline std::string FCM_TOKEN = "Fcm_Token";
    // Starts false in each process; nothing in this class saves it.
    static inline bool AUTOSCROLLISDONE = false;
    // A notice popup of the main menu is open.
    static inline bool isPOPUPSHOWN = false;

    // These are character pointers: compare them by content, for instance through
    // std::string_view, because == on two pointers compares addresses.
    static constexpr const char* MOSSY_PIP_BUNDLE_ID = "com.lunabell.pebblix";
    static constexpr const char* MERROWIN_BUNDLE_ID = "com.brelmor.merrowin";

    static constexpr const char* MICROPHONE_PERMISSION_REQ_MSG =
        "I can't hear you! I need microphone access to teach you.";
    // The compiler joins the adjacent literals without adding anything, so the space that ends the
    // first piece is what separates ">" from "Permissions".
    static constexpr const char* MICROPHONE_PERMISSION_REQ_MSG2 =
        "Your 'microphone permission' was denied. Please enable 'MICROPHONE' in 'Settings > Apps > MossyPip > "
        "Permissions'.";
    static constexpr const char* SPEECH_RECOGNITION_PERMISSION_REJECT_MSG_IOS =
        "Your 'Speech Recognition permission' was denied. Please enable 'SPEECH RECOGNITION' in 'Settings > MossyPip "
        "> Speech Recognition > Enable";
};
