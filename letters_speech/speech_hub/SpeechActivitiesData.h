#pragma once

#include <string>
#include <vector>

// One tile of the hub: its rewarded-ad index, title, key (the picture's name: a category or a quiz mode)
// and drawing.
struct SpeechDetails {
    int index = 0;
    std::string activityNames;
    std::string activityIcon;  // the key
    std::string emoji;
    bool isNew = false;
    bool isComingSoon = false;
};

struct SpeechData {
    std::string groupName;
    std::string groupThumbnail;  // the header's drawing
    std::vector<SpeechDetails> speechDetails;
};

// The hub's strip: groups of tiles in strip order.
class SpeechActivitiesData {
public:
    std::vector<SpeechData> speechData;

    static const SpeechActivitiesData& BuiltIn();
    std::string GetGroupThumbnail(int group) const;
    // The first tile of the group whose title is `title`; nothing when there is none.
    const SpeechDetails* GetActivityIcon(int group, const std::string& title) const;
};
