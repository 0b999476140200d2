/*
 * Repaints an SVG document as text, either as black-on-white line art or as a one-colour
 * silhouette. Both entry points fill a Paint and pass it to Rewrite, which walks the document tag
 * by tag without building a tree. Shape and group tags go through Restyle, which strips their
 * paint and gives the shapes new paint; gradients and patterns vanish with their contents, and
 * other markup is copied as it stands. Geometry and transforms are kept, so the picture keeps its
 * layout.
 */
#include "SvgRestyler.h"

#include <array>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Attribute {
    std::string name;
    std::string value;
};

// Line art uses strokeWidth and fixed black and white; a silhouette uses only colour.
struct Paint {
    bool lineArt = false;
    std::string colour;  // silhouette
    std::string strokeWidth;
};

constexpr std::array kShapes{"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};
constexpr std::array kGroups{"svg", "g", "use", "symbol", "a", "switch"};
// Nothing needs these once each shape's fill and stroke, including references such as url(#a),
// have been replaced by plain colours.
constexpr std::array kDropped{"linearGradient", "radialGradient", "pattern"};
// Removed from shapes and groups alike, so that a group cannot pass its old paint or opacity down
// to the shapes inside it.
constexpr std::array kPaintProperties{"fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity"};

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<const char*, N>& names) {
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of the tag that starts at `begin` ('>' outside quotes), or npos.
std::size_t TagEnd(std::string_view svg, std::size_t begin) {
    // Quotes are tracked because a '>' is legal inside an attribute value: in <g id="a>b"> the tag
    // ends at the second one.
    char quote = 0;
    for (std::size_t i = begin; i < svg.size(); ++i) {
        const char c = svg[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Splits "<name a="1" b='2'/>" into its parts; false when it is not a plain start tag.
bool ParseStartTag(std::string_view tag, std::string& name, std::vector<Attribute>& attributes, bool& selfClosing) {
    // Needs a tag that starts with '<' and ends with '>', which Rewrite makes sure of. On false
    // the outputs may be half filled and are not to be used.
    tag.remove_prefix(1);  // '<'
    tag.remove_suffix(1);  // '>'
    selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.remove_suffix(1);
    std::size_t i = 0;
    while (i < tag.size() && !IsSpace(tag[i])) ++i;
    name = std::string(tag.substr(0, i));
    if (name.empty()) return false;
    while (true) {
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size()) return true;
        const std::size_t nameBegin = i;
        while (i < tag.size() && tag[i] != '=' && !IsSpace(tag[i])) ++i;
        std::string attribute(tag.substr(nameBegin, i - nameBegin));
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') return false;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
        const char quote = tag[i++];
        const std::size_t valueEnd = tag.find(quote, i);
        if (valueEnd == std::string_view::npos) return false;
        attributes.push_back({std::move(attribute), std::string(tag.substr(i, valueEnd - i))});
        i = valueEnd + 1;
    }
}

std::string_view LocalName(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The style attribute without its paint properties; `fill` and `stroke` report what it said of them.
std::string StripStyle(std::string_view style, std::string& fill, std::string& stroke) {
    std::string kept;
    std::size_t begin = 0;
    // A last declaration without a semicolon sets begin to one past the size, which ends the loop.
    // "fill:red;display:none" puts red into `fill` and keeps "display:none".
    while (begin <= style.size()) {
        std::size_t end = style.find(';', begin);
        if (end == std::string_view::npos) end = style.size();
        const std::string_view declaration = Trim(style.substr(begin, end - begin));
        begin = end + 1;
        if (declaration.empty()) continue;
        const std::size_t colon = declaration.find(':');
        // A declaration without a colon gets an empty property name, matches nothing and is kept
        // as written.
        const std::string property(Trim(declaration.substr(0, colon == std::string_view::npos ? 0 : colon)));
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view{} : Trim(declaration.substr(colon + 1));
        if (property == "fill") fill = std::string(value);
        if (property == "stroke") stroke = std::string(value);
        if (OneOf(property, kPaintProperties)) continue;
        if (!kept.empty()) kept += ';';
        kept += declaration;
    }
    return kept;
}

// Rebuilds one start tag: attributes are copied without their paint, the old fill and stroke are
// remembered, and a shape gets new ones at the end. Groups get none, so they only lose theirs.
std::string Restyle(std::string_view name, std::vector<Attribute> attributes, bool selfClosing, const Paint& paint) {
    const bool shape = OneOf(LocalName(name), kShapes);
    std::string fill;
    std::string stroke;
    std::string out = "<" + std::string(name);
    for (Attribute& a : attributes) {
        if (a.name == "style") {
            a.value = StripStyle(a.value, fill, stroke);
            if (a.value.empty()) continue;
        } else if (OneOf(a.name, kPaintProperties)) {
            if (a.name == "fill") fill = a.value;
            if (a.name == "stroke") stroke = a.value;
            // The width attribute stays for a silhouette, whose strokes are recoloured. Line art
            // writes its own width below and so drops it.
            if (a.name != "stroke-width" || paint.lineArt) continue;
        } else if (shape && paint.lineArt && (a.name == "stroke-linejoin" || a.name == "stroke-linecap")) {
            continue;  // line art sets its own; a second copy of an attribute makes the drawing unreadable
        }
        out += " " + a.name + "=\"" + a.value + "\"";
    }
    if (shape) {
        // A shape that names no fill counts as filled, since SVG paints it black by default; a
        // stroke has to be named, as its default is none.
        const bool filled = Trim(fill) != "none";
        const bool stroked = !stroke.empty() && Trim(stroke) != "none";
        const std::string ink = paint.lineArt ? "#000000" : paint.colour;
        out += " fill=\"" + std::string(filled ? (paint.lineArt ? "#ffffff" : paint.colour) : "none") + "\"";
        // Line art outlines filled shapes even if they had no stroke. Thus fill="#f00" at width
        // 0.500 becomes a white fill with a black 0.500 stroke, and the opaque white hides the
        // lines of shapes drawn earlier beneath it. A shape with neither fill nor stroke stays
        // invisible.
        if (paint.lineArt && (filled || stroked)) {
            out += " stroke=\"" + ink + "\" stroke-width=\"" + paint.strokeWidth +
                   "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        } else {
            out += " stroke=\"" + std::string(stroked ? ink : "none") + "\"";
        }
    }
    out += selfClosing ? "/>" : ">";
    return out;
}

std::string Rewrite(std::string_view svg, const Paint& paint) {
    std::string out;
    out.reserve(svg.size() + svg.size() / 4);
    std::size_t i = 0;
    int dropDepth = 0;  // inside a dropped element: how deep
    while (i < svg.size()) {
        const std::size_t open = svg.find('<', i);
        if (open == std::string_view::npos) {
            if (dropDepth == 0) out += svg.substr(i);
            break;
        }
        if (dropDepth == 0) out += svg.substr(i, open - i);
        std::size_t close;
        // Comments are matched by their own ending, because a '>' or a lone apostrophe inside one
        // would mislead TagEnd.
        if (svg.substr(open, 4) == "<!--") {
            close = svg.find("-->", open);
            close = close == std::string_view::npos ? std::string_view::npos : close + 2;
        } else {
            close = TagEnd(svg, open);
        }
        // An unfinished tag cannot be rewritten, so the rest of the document is passed on
        // unchanged.
        if (close == std::string_view::npos) {
            if (dropDepth == 0) out += svg.substr(open);
            break;
        }
        const std::string_view tag = svg.substr(open, close - open + 1);
        i = close + 1;
        if (tag.size() < 3 || tag[1] == '!' || tag[1] == '?') {
            if (dropDepth == 0) out += tag;
            continue;
        }
        if (tag[1] == '/') {
            // Closing tags inside a dropped element only count the depth down, and its own closing
            // tag brings it back to 0 without being written.
            if (dropDepth > 0)
                --dropDepth;
            else
                out += tag;
            continue;
        }
        std::string name;
        std::vector<Attribute> attributes;
        bool selfClosing = false;
        if (!ParseStartTag(tag, name, attributes, selfClosing)) {
            if (dropDepth == 0) out += tag;
            continue;
        }
        if (dropDepth > 0 || OneOf(LocalName(name), kDropped)) {
            // A self-closing tag has no closing tag to count it down again. In
            // <linearGradient><stop/></linearGradient> the depth goes 1, 1, 0.
            if (!selfClosing) ++dropDepth;
            continue;
        }
        const std::string_view local = LocalName(name);
        if (OneOf(local, kShapes) || OneOf(local, kGroups))
            out += Restyle(name, std::move(attributes), selfClosing, paint);
        else
            out += tag;
    }
    return out;
}

}  // namespace

// The width is in the drawing's own units, so callers convert from pixels first: 2 px on a drawing
// scaled up twofold is passed as 1 and written as "1.000". Negative widths become 0.
std::string SvgRestyler::LineArt(std::string_view svg, float strokeWidth) {
    Paint paint;
    paint.lineArt = true;
    char width[32];
    std::snprintf(width, sizeof width, "%.3f", strokeWidth > 0.0f ? strokeWidth : 0.0f);
    paint.strokeWidth = width;
    return Rewrite(svg, paint);
}

std::string SvgRestyler::Silhouette(std::string_view svg, Color32 color) {
    Paint paint;
    // Exactly room for '#', six hex digits and the terminator: 255, 128, 0 gives "#ff8000". Alpha
    // has no place here; PictureRasterizer applies it to the finished pixels.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", color.r, color.g, color.b);
    paint.colour = colour;
    return Rewrite(svg, paint);
}

}  // namespace engine
