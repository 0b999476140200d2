#pragma once

#include <string>
#include <string_view>

// Rich-text wrappers for log lines and labels: each returns the text inside one tag of the engine's
// markup. Aqua and cyan are one colour, as are fuchsia and magenta.
class StringColorExtension {
public:
    static constexpr std::string_view kAqua = "#00ffffff";
    static constexpr std::string_view kBlack = "#000000ff";
    static constexpr std::string_view kBlue = "#0000ffff";
    static constexpr std::string_view kBrown = "#a52a2aff";
    static constexpr std::string_view kCyan = "#00ffffff";
    static constexpr std::string_view kDarkBlue = "#0000a0ff";
    static constexpr std::string_view kFuchsia = "#ff00ffff";
    static constexpr std::string_view kGreen = "#008000ff";
    static constexpr std::string_view kLightGreen = "#bfff00ff";
    static constexpr std::string_view kLightGreen2 = "#ccff00ff";
    static constexpr std::string_view kGrey = "#808080ff";
    static constexpr std::string_view kLightBlue = "#add8e6ff";
    static constexpr std::string_view kLime = "#00ff00ff";
    static constexpr std::string_view kMagenta = "#ff00ffff";
    static constexpr std::string_view kMaroon = "#800000ff";
    static constexpr std::string_view kNavy = "#000080ff";
    static constexpr std::string_view kOlive = "#808000ff";
    static constexpr std::string_view kOrange = "#ffa500ff";
    static constexpr std::string_view kPurple = "#800080ff";
    static constexpr std::string_view kRed = "#ff0000ff";
    static constexpr std::string_view kSilver = "#c0c0c0ff";
    static constexpr std::string_view kTeal = "#008080ff";
    static constexpr std::string_view kWhite = "#ffffffff";
    static constexpr std::string_view kYellow = "#ffff00ff";

    static std::string ToAqua(std::string_view text) { return Colored(text, kAqua); }
    static std::string ToBlack(std::string_view text) { return Colored(text, kBlack); }
    static std::string ToBlue(std::string_view text) { return Colored(text, kBlue); }
    static std::string ToBrown(std::string_view text) { return Colored(text, kBrown); }
    static std::string ToCyan(std::string_view text) { return Colored(text, kCyan); }
    static std::string ToDarkBlue(std::string_view text) { return Colored(text, kDarkBlue); }
    static std::string ToFuchsia(std::string_view text) { return Colored(text, kFuchsia); }
    static std::string ToGreen(std::string_view text) { return Colored(text, kGreen); }
    static std::string ToLightGreen(std::string_view text) { return Colored(text, kLightGreen); }
    static std::string ToLightGreen2(std::string_view text) { return Colored(text, kLightGreen2); }
    static std::string ToGrey(std::string_view text) { return Colored(text, kGrey); }
    static std::string ToLightBlue(std::string_view text) { return Colored(text, kLightBlue); }
    static std::string ToLime(std::string_view text) { return Colored(text, kLime); }
    static std::string ToMagenta(std::string_view text) { return Colored(text, kMagenta); }
    static std::string ToMaroon(std::string_view text) { return Colored(text, kMaroon); }
    static std::string ToNavy(std::string_view text) { return Colored(text, kNavy); }
    static std::string ToOlive(std::string_view text) { return Colored(text, kOlive); }
    static std::string ToOrange(std::string_view text) { return Colored(text, kOrange); }
    static std::string ToPurple(std::string_view text) { return Colored(text, kPurple); }
    static std::string ToRed(std::string_view text) { return Colored(text, kRed); }
    static std::string ToSilver(std::string_view text) { return Colored(text, kSilver); }
    static std::string ToTeal(std::string_view text) { return Colored(text, kTeal); }
    static std::string ToWhite(std::string_view text) { return Colored(text, kWhite); }
    static std::string ToYellow(std::string_view text) { return Colored(text, kYellow); }

    static std::string ToBold(std::string_view text);
    static std::string ToItalic(std::string_view text);
    static std::string ToSize(std::string_view text, int size);

private:
    static std::string Colored(std::string_view text, std::string_view hex);
};
