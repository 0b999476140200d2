#pragma once

// Everyday operations on enumerations, lists and random choices, and a few UI conveniences over many
// controls at once.
//
// Enumerations need an EnumInfo table (EnumInfo.h). Random picks and Shuffle use the engine's shared
// generator, so every call gives a new order and a seeded run repeats them. The lazily evaluated sequences of the
// original design are functions that return a fresh vector on every call. Empty input to PickRandom and
// RandomAmong gives one log line and an empty result instead of a crash. Reads no switches.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "foundation/extensions/EnumInfo.h"
#include "foundation/extensions/TextForm.h"
#include "foundation/extensions/WWWForm.h"

namespace engine {
class Toggle;
}  // namespace engine

class EnumeratorExtensions {
public:
    // ---- Enumerations ----

    // Every value, in ascending order of the unsigned integer form.
    template <DescribedEnum T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& entry : EnumEntries<T>::Table()) {
            if (std::find(values.begin(), values.end(), entry.value) == values.end()) values.push_back(entry.value);
        }
        std::sort(values.begin(), values.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
        return values;
    }
    template <DescribedEnum T>
    static T GetRandomEnum() {
        const auto values = GetValues<T>();
        return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }
    // The description text, else the name, else (a value without an enumerator) the number.
    template <DescribedEnum T>
    static std::string GetDescription(T value) {
        if (const auto* entry = EnumEntries<T>::ByValue(value)) {
            return std::string(entry->description.empty() ? entry->name : entry->description);
        }
        return std::to_string(static_cast<long long>(value));
    }
    // A name (exact case, blanks around it ignored), a decimal number, or a comma-separated list of them
    // combined as flags. Anything else logs one line and gives nothing.
    template <DescribedEnum T>
    static std::optional<T> ToEnum(std::string_view text) {
        using U = std::underlying_type_t<T>;
        U combined = 0;
        bool any = false;
        for (std::string_view piece : Split(text, ',')) {
            piece = Trim(piece);
            std::optional<long long> number;
            if (const auto* entry = EnumEntries<T>::ByName(piece)) {
                number = static_cast<long long>(entry->value);
            } else {
                number = ParseInteger(piece);
            }
            if (!number) {
                LogUnknownName(EnumInfo<T>::kTypeName, text);
                return std::nullopt;
            }
            combined = static_cast<U>(combined | static_cast<U>(*number));
            any = true;
        }
        if (!any) {
            LogUnknownName(EnumInfo<T>::kTypeName, text);
            return std::nullopt;
        }
        return static_cast<T>(combined);
    }
    template <class T>
    requires std::is_enum_v<T>
    static bool Has(T flags, T value) { return (Unsigned(flags) & Unsigned(value)) == Unsigned(value); }
    template <class T>
    requires std::is_enum_v<T>
    static bool Is(T flags, T value) { return flags == value; }
    template <class T>
    requires std::is_enum_v<T>
    static T Add(T flags, T value) {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(Unsigned(flags) | Unsigned(value)));
    }
    template <class T>
    requires std::is_enum_v<T>
    static T Remove(T flags, T value) {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(Unsigned(flags) & ~Unsigned(value)));
    }

    // ---- Random choices ----

    // The elements in a fresh random order (a new one on every call), drawn from the shared generator so a
    // seeded run repeats its orders.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> Shuffle(const R& sequence) {
        std::vector<std::ranges::range_value_t<R>> shuffled;
        for (const auto& element : sequence) shuffled.push_back(element);
        for (std::size_t i = shuffled.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)));
            std::swap(shuffled[i - 1], shuffled[j]);
        }
        return shuffled;
    }
    template <std::ranges::input_range R>
    static std::optional<std::ranges::range_value_t<R>> PickRandom(const R& sequence) {
        auto picked = PickRandom(sequence, 1);
        if (picked.empty()) {
            LogEmpty("PickRandom");
            return std::nullopt;
        }
        return std::move(picked.front());
    }
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> PickRandom(const R& sequence, int count) {
        auto shuffled = Shuffle(sequence);
        const auto keep = std::min(shuffled.size(), static_cast<std::size_t>(std::max(count, 0)));
        shuffled.erase(shuffled.begin() + static_cast<std::ptrdiff_t>(keep), shuffled.end());
        return shuffled;
    }
    template <class T>
    static std::optional<T> RandomAmong(std::initializer_list<T> elements) {
        return RandomAmong(std::vector<T>(elements));
    }
    template <class T>
    static std::optional<T> RandomAmong(const std::vector<T>& elements) {
        if (elements.empty()) {
            LogEmpty("RandomAmong");
            return std::nullopt;
        }
        return elements[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(elements.size())))];
    }
    // Fills the target with distinct picks from the source; a target longer than the source is filled
    // only as far as the source reaches (one log line).
    template <class T>
    static void AssignRandomElementsFromArray(std::vector<T>& target, const std::vector<T>& source) {
        std::vector<T> pool = source;
        for (std::size_t i = 0; i < target.size(); ++i) {
            if (pool.empty()) {
                LogEmpty("AssignRandomElementsFromArray");
                return;
            }
            const int c = engine::Random::Range(0, static_cast<int>(pool.size()));
            target[i] = pool[static_cast<std::size_t>(c)];
            pool.erase(pool.begin() + c);
            LogPick(c, source.size());
        }
    }

    // ---- Lists and sequences ----

    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> TakeLast(const R& sequence, int n) {
        std::vector<std::ranges::range_value_t<R>> all(std::ranges::begin(sequence), std::ranges::end(sequence));
        if (n <= 0) return {};
        if (static_cast<std::size_t>(n) >= all.size()) return all;
        return {all.end() - n, all.end()};
    }
    template <class T>
    static std::vector<T> Repeated(const T& value, int count) {
        return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), value);
    }
    template <class T>
    static std::vector<T> RepeatedDefault(int count) {
        return Repeated(T{}, count);
    }
    // Indexes outside the list log one line and change nothing.
    template <class T>
    static void MoveItem(std::vector<T>& list, int currentIndex, int destinationIndex) {
        const int size = static_cast<int>(list.size());
        if (currentIndex < 0 || currentIndex >= size || destinationIndex < 0 || destinationIndex >= size) {
            LogIndex("MoveItem", destinationIndex, list.size());
            return;
        }
        T item = std::move(list[static_cast<std::size_t>(currentIndex)]);
        list.erase(list.begin() + currentIndex);
        list.insert(list.begin() + destinationIndex, std::move(item));
    }
    // The element `step` away from `startIndex`, wrapped once round the list; nothing (one log line) when
    // the wrapped index is still outside.
    template <class T>
    static std::optional<T> JumpBy(const std::vector<T>& list, int startIndex, int step) {
        const long long count = static_cast<long long>(list.size());
        long long index = static_cast<long long>(startIndex) + step;
        if (index < 0)
            index += count;
        else if (index >= count)
            index -= count;
        if (index < 0 || index >= count) {
            LogIndex("JumpBy", static_cast<int>(index), list.size());
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(index)];
    }
    template <class T>
    static void NonDuplicatedAdd(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static bool FindAndRemove(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    template <class T>
    static bool IsEither(const T& item, std::initializer_list<T> candidates) {
        return std::find(candidates.begin(), candidates.end(), item) != candidates.end();
    }
    template <class T, std::ranges::input_range R>
    static bool IsEither(const T& item, const R& collection) {
        return std::ranges::find(collection, item) != std::ranges::end(collection);
    }
    template <class T>
    static bool IsEqualTo(const std::vector<T>& list, const std::vector<T>& other) {
        return list == other;
    }
    // From the last index down, so an action that removes the visited element skips none.
    template <class T, class Action>
    static void Each(std::vector<T>& list, Action&& action) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(list.size())) continue;
            action(list[static_cast<std::size_t>(i)], i);
        }
    }
    template <class R, class Action>
    static const R& ForEach(const R& sequence, Action&& action) {
        for (const auto& element : sequence) action(element);
        return sequence;
    }
    // By the elements' text forms, letters compared without case first (lower case before upper on a tie).
    template <class T>
    static void SortByName(std::vector<T>& list) {
        std::sort(list.begin(), list.end(),
                  [](const T& a, const T& b) { return CompareTexts(TextForm::Of(a), TextForm::Of(b)) < 0; });
    }
    template <class Map, class K, class V>
    static void SafeAdd(Map& dictionary, const K& key, V&& value) {
        dictionary.insert_or_assign(key, std::forward<V>(value));
    }
    template <class Map, class K>
    static typename Map::mapped_type SafeRetrive(const Map& dictionary, const K& key) {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? typename Map::mapped_type{} : it->second;
    }

    // ---- UI conveniences ----

    template <class Control>
    requires std::derived_from<Control, engine::Selectable>
    static void SetActiveInteractables(const std::vector<Control*>& controls, bool interactable) {
        for (Control* control : controls) {
            if (control) control->SetInteractable(interactable);
        }
    }
    // Turns every toggle on or off (its own change event fires as usual); with `notify` each toggle's
    // change event is raised once more with `on`.
    static void SetActiveToggles(const std::vector<engine::Toggle*>& toggles, bool on, bool notify);

    // ---- Forms ----

    template <class Map>
    static WWWForm GetWWWForm(const Map& dictionary) {
        WWWForm form;
        for (const auto& [key, value] : dictionary) form.AddField(std::string(key), std::string(value));
        return form;
    }

    // Culture-style order of two texts: ASCII letters without case first, then lower case before upper.
    static int CompareTexts(std::string_view a, std::string_view b);

private:
    template <class T>
    static std::uint64_t Unsigned(T value) {
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        return static_cast<U>(static_cast<std::underlying_type_t<T>>(value));
    }
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::string_view Trim(std::string_view text);
    static std::optional<long long> ParseInteger(std::string_view text);
    static void LogUnknownName(std::string_view typeName, std::string_view text);
    static void LogEmpty(std::string_view operation);
    static void LogIndex(std::string_view operation, int index, std::size_t size);
    static void LogPick(int index, std::size_t sourceLength);
};
