/*
 * Turns the text of an input script into a list of commands plus a list of line errors. Load reads
 * the file and hands its text to Parse, which cuts it into lines, splits each line into tokens and
 * lets ParseCommand read them left to right through a LineParser. A bad line adds an error and
 * parsing goes on, so one pass reports the mistakes of the whole script. Waits and the last "at"
 * time are the only state carried from line to line.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// The limit is inclusive: a script of exactly 4 MiB still parses.
constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// The quoted flag lets later steps tell the object name "100" from the number 100, and keeps a
// quoted word from counting as a keyword or a command.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits on blanks; "double quoted" tokens keep their blanks. False on an unclosed quote.
bool Tokenize(std::string_view line, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A # ends the line here and also ends an unquoted token, so "tap 1 2#x" gives tap, 1 and
        // 2. Inside quotes it is plain text.
        if (line[i] == '#') break;
        Token token;
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            token.text = std::string(line.substr(i + 1, close - i - 1));
            token.quoted = true;
            // No blank is needed after the closing quote; whatever follows starts a new token.
            i = close + 1;
        } else {
            std::size_t end = i;
            // A quote in the middle of an unquoted token is an ordinary character, since quotes
            // only count at a token's start.
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '#')
                ++end;
            token.text = std::string(line.substr(i, end - i));
            i = end;
        }
        out.push_back(std::move(token));
    }
    return true;
}

// Takes the token only if all of it is a finite number: "5s" leaves characters over, "inf" parses
// but is not finite, and "1e400" is out of range. from_chars ignores the locale, so the decimal
// sign is a point everywhere, and it accepts no leading plus.
std::optional<double> Number(const Token& token) {
    if (token.quoted) return std::nullopt;
    double value = 0;
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A number kept as a float: one beyond the float range would turn into an infinity.
std::optional<float> AsFloat(std::optional<double> value) {
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

// A cursor over one line's tokens. Each read moves past the token even when it turns out to have
// the wrong form, so a failed read cannot be retried as something else. It holds a reference, so
// the token vector must outlive it.
class LineParser {
public:
    LineParser(const std::vector<Token>& tokens, std::size_t start) : tokens_(tokens), at_(start) {}

    bool Done() const { return at_ >= tokens_.size(); }
    const Token* Next() { return Done() ? nullptr : &tokens_[at_++]; }

    std::optional<double> NumberArg() {
        const Token* token = Next();
        return token ? Number(*token) : std::nullopt;
    }

    std::optional<float> FloatArg() { return AsFloat(NumberArg()); }

    // One quoted token is an object name and leaves position unset; otherwise two tokens are read
    // as X and Y. The player tells the two forms apart by whether position is set.
    std::optional<InputScriptCommand::Point> PointArg() {
        const Token* token = Next();
        if (!token) return std::nullopt;
        if (token->quoted) {
            if (token->text.empty()) return std::nullopt;
            return InputScriptCommand::Point{std::nullopt, token->text};
        }
        const auto x = AsFloat(Number(*token));
        const auto y = FloatArg();
        if (!x || !y) return std::nullopt;
        return InputScriptCommand::Point{Vector2{*x, *y}, {}};
    }

    // The arrow must stand between blanks to match, because the tokenizer would make a single
    // token of "100->500".
    bool Word(std::string_view word) {
        const Token* token = Next();
        return token && !token->quoted && token->text == word;
    }

private:
    const std::vector<Token>& tokens_;
    std::size_t at_;
};

// The command from its name on; an error text when the line is wrong.
std::string ParseCommand(const std::string& name, LineParser& args, InputScriptCommand& command) {
    using Kind = InputScriptCommand::Kind;
    if (name == "tap" || name == "tap-object") {
        command.kind = Kind::Tap;
        auto point = args.PointArg();
        // Both commands read their point the same way, so "tap-object 10 20" gets through here and
        // is turned down by the next check for having a position.
        if (!point) return name == "tap" ? "tap needs X Y or \"NAME\"" : "tap-object needs \"NAME\"";
        if (name == "tap-object" && point->position) return "tap-object needs \"NAME\"";
        command.from = *point;
    } else if (name == "drag") {
        command.kind = Kind::Drag;
        auto from = args.PointArg();
        if (!from || !args.Word("->")) return "drag needs P -> P over S [hold H]";
        auto to = args.PointArg();
        if (!to || !args.Word("over")) return "drag needs P -> P over S [hold H]";
        auto seconds = args.NumberArg();
        // A duration of 0 is valid: the player then goes to the end point on the frame after the
        // press.
        if (!seconds || *seconds < 0) return "drag needs a duration of 0 s or more";
        command.from = *from;
        command.to = *to;
        command.duration = *seconds;
        // Anything left after the duration has to be a hold; without one, hold keeps its default
        // of 0.
        if (!args.Done()) {
            if (!args.Word("hold")) return "drag needs P -> P over S [hold H]";
            auto hold = args.NumberArg();
            if (!hold || *hold < 0) return "drag needs a hold of 0 s or more";
            command.hold = *hold;
        }
    } else if (name == "key" || name == "key-down" || name == "key-up") {
        command.kind = name == "key" ? Kind::Key : name == "key-down" ? Kind::KeyDown : Kind::KeyUp;
        const Token* key = args.Next();
        if (!key || key->text.empty()) return name + " needs a key name";
        // Quoted and bare names are both accepted. A name with a blank in it, such as "left ctrl",
        // has to be quoted to arrive as one token.
        command.key = key->text;
    } else if (name == "scroll") {
        command.kind = Kind::Scroll;
        auto point = args.PointArg();
        auto amount = args.FloatArg();
        if (!point || !amount) return "scroll needs P DY";
        command.from = *point;
        command.scroll = *amount;
    } else if (name == "screenshot") {
        command.kind = Kind::Screenshot;
        const Token* label = args.Next();
        if (!label || label->text.empty()) return "screenshot needs a label";
        command.key = label->text;
    } else {
        return "unknown command \"" + name + "\"";
    }
    // Catches extra tokens for every command in one place, such as a third number after "tap 1 2".
    if (!args.Done()) return "unexpected text after " + name;
    return {};
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::string_view text) {
    ParseResult result;
    std::optional<double> lastAt;
    double pendingWait = 0;
    int lineNumber = 0;
    std::size_t begin = 0;
    // Using <= gives the text after the last newline its own pass, even when it is empty. begin
    // then becomes size + 1 and the loop ends.
    while (begin <= text.size()) {
        // find gives npos on a last line without a newline; min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        const auto fail = [&](const std::string& what) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + what);
        };

        std::vector<Token> tokens;
        if (!Tokenize(line, tokens)) {
            fail("unclosed quote");
            continue;
        }
        if (tokens.empty()) continue;

        // Starts at 1 because token 0, the command word, is read directly below.
        LineParser args(tokens, 1);
        InputScriptCommand command;
        command.line = lineNumber;
        // A quoted first token becomes an empty name, which no command matches, so it ends as an
        // unknown command.
        std::string name = tokens[0].quoted ? std::string() : tokens[0].text;
        if (name == "wait") {
            auto seconds = args.NumberArg();
            if (!seconds || *seconds < 0 || !args.Done()) {
                fail("wait needs a number of seconds (0 or more)");
                continue;
            }
            // Two finite waits can still add up to infinity, for example 1e308 twice, and the next
            // command would then never start.
            if (!std::isfinite(pendingWait + *seconds)) {
                fail("the waits before the next command add up to more seconds than can be counted");
                continue;
            }
            // Waits add up until a command takes them: "wait 1" then "wait 2" gives the next
            // command a waitBefore of 3. A command line that fails leaves the sum for the next
            // good one.
            pendingWait += *seconds;
            continue;
        }
        if (name == "at") {
            auto time = args.NumberArg();
            if (!time || *time < 0) {
                fail("at needs a time in seconds (0 or more)");
                continue;
            }
            // Equal times are allowed and run in file order. tokens[1] exists here because the
            // time was just read from it.
            if (lastAt && *time < *lastAt) {
                fail("time " + tokens[1].text + " is earlier than the command before it");
                continue;
            }
            const Token* next = args.Next();
            if (!next || next->quoted) {
                fail("at needs a command after the time");
                continue;
            }
            command.at = *time;
            // What follows the time goes straight to ParseCommand, which knows neither wait nor
            // at, so "at 5 wait 1" is an error.
            name = next->text;
        }
        if (const std::string error = ParseCommand(name, args, command); !error.empty()) {
            fail(error);
            continue;
        }
        // Set only once the whole line has parsed, so a rejected line does not limit the times
        // that follow it.
        if (command.at) lastAt = command.at;
        command.waitBefore = pendingWait;
        pendingWait = 0;
        result.script.commands_.push_back(std::move(command));
    }
    return result;
}

InputScript::ParseResult InputScript::Load(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they are; the tokenizer treats the carriage return of a CRLF
    // file as a blank.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ParseResult result;
        result.errors.push_back("cannot read input script " + path.string());
        return result;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    if (content.size() > kMaxScriptBytes) {
        ParseResult result;
        result.errors.push_back("input script " + path.string() + " is larger than 4 MiB");
        return result;
    }
    return Parse(content);
}

}  // namespace engine
