#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/cards/constants/Card.h"
#include "ui/cards/constants/CardSuit.h"
#include "ui/cards/constants/EntryFee.h"
#include "ui/cards/constants/PlayerAction.h"
#include "ui/cards/constants/TurnTime.h"

namespace engine {
class RectTransform;
}

namespace Kestrelwood::Common {

// General conversion and layout helpers of the page kit; not the app's own Utilities.
class Utilities {
public:
    using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;
    using UtcDateTime = std::chrono::sys_time<std::chrono::system_clock::duration>;
    // Keys in insertion order, each with its value already as text.
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    static void SetAndStretchToParentSize(engine::RectTransform* rect, engine::RectTransform* parent);
    static void SetAnchorsToMiddle(engine::RectTransform* rect);

    // Local time is the current world's clock offset (UTC when there is no world).
    static LocalDateTime UnixTimeStampToLocalDateTime(double seconds);
    static double ToUnixTimeStamp(LocalDateTime local);
    static double ToUnixTimeStamp(UtcDateTime utc);

    static std::string FormatTime(double seconds);
    static std::string FormatAmount(double amount);
    static std::string GetFormattedAmount(int amount);

    static void LogDictionaryKeys(const Dictionary* dictionary, const std::string& name);

    // Card game members. Lookups that fail log one error line and give no value.
    using TimeSpan = std::chrono::duration<double>;
    using CardSet = std::vector<Constants::Card>;

    static std::map<Constants::TurnTime, int> m_timerOptions;
    static std::map<Constants::EntryFee, int> m_entryFeeValues;

    static void PlayActionAudio(Constants::PlayerAction action);
    static void PlaySuitSelectionAudio(Constants::CardSuit suit);

    // How long ago the server's moment was, by the local clock. A moment no clock can hold counts as now.
    static TimeSpan GetTimeOnWire(double unixSeconds);
    // The seconds of a turn left once the time on the wire is taken off, within 0 .. remainingSeconds.
    static double GetActualTurnTime(double unixSeconds, double remainingSeconds);
    // The span less the seconds when that is above zero; otherwise zero.
    static TimeSpan GetTimeOnWireRemaining(TimeSpan timeOnWire, double secondsToSubtract);
    static TimeSpan GetTimeOnWireRemaining(double unixSeconds, double secondsToSubtract);

    static int GetIndexForTimerVal(Constants::TurnTime turnTime);
    static std::optional<Constants::TurnTime> GetTimerFromIndexVal(int index);
    static std::optional<int> GetEntryFeeFromIndexValue(Constants::EntryFee entryFee);

    // A missing or empty set counts as empty and as having empty slots. A slot is empty without a number
    // or without a suit: IsEmpty asks whether every slot is, HasEmptySlots whether any is.
    static bool IsEmpty(const CardSet* cards);
    static bool HasEmptySlots(const CardSet* cards);

    // The first element the predicate accepts; T's default without a list, a predicate or a match.
    template <class T>
    static T Find(const std::list<T>* list, const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
        if (!list || !predicate) return T{};
        for (const T& item : *list)
            if (predicate(item)) return item;
        return T{};
    }
};

}  // namespace Kestrelwood::Common
