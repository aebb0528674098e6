/*
 * Turns the JSON text of a clip file into ClipDefs and draws authored shape commands.
 * parseClipFile walks the symbols, handing each child to parseChild and each bitmap to
 * parseBitmap; the smaller readers check single values and stop at the first wrong one through
 * Where::fail. A child yields both a ChildDef and a timeline layer, tied by the child's position.
 * A wrong JSON type deeper down raises the JSON library's own exception, which parseClipFile turns
 * into an AssetError. drawCommands runs later, when a clip instance is built.
 */
#include "platform/assets/clip_json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_library.h"
#include "platform/display/graphics.h"

namespace rt {
namespace {

using nlohmann::json;

// The place an error message names. It refers to the file name without copying it, so it must not
// outlive that string; the symbol text is its own copy, which parseChild extends with the child.
// As fail never returns, code after a failed check can rely on the value.
struct Where {
    const std::string& file;
    std::string symbol;
    [[noreturn]] void fail(const std::string& what) const {
        throw AssetError(file + ": symbol " + symbol + ": " + what);
    }
};

// Reads RRGGBB or RRGGBBAA, with or without the leading #. The result is 0xRRGGBB, or 0xAARRGGBB
// when withAlpha is set; without it, alpha digits are accepted and dropped.
uint32_t parseColor(const json& j, const Where& w, const std::string& what, bool withAlpha = false) {
    if (!j.is_string()) w.fail(what + " must be a colour text such as \"#FF8800\"");
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // from_chars stops at the first character that is no hex digit, so the end has to be compared
    // too: "12345G" would otherwise pass as 0x12345.
    if (ec != std::errc() || p != s.data() + s.size() || (s.size() != 6 && s.size() != 8))
        w.fail(what + " is not a colour: \"" + j.get<std::string>() + "\"");
    // Six digits mean opaque: "#FF8800" gives 0xFFFF8800 with alpha and 0xFF8800 without. With
    // eight, "#11223380" gives 0x80112233 with alpha and 0x112233 without.
    if (s.size() == 6) return withAlpha ? (0xFF000000u | v) : v;
    // #RRGGBBAA to 0xAARRGGBB
    return withAlpha ? ((v & 0xFF) << 24) | (v >> 8) : (v >> 8);
}

double number(const json& j, const Where& w, const std::string& what) {
    if (!j.is_number()) w.fail(what + " must be a number");
    return j.get<double>();  // always finite: the JSON reader refuses overflowing numbers
}

// Frame numbers and counts: whole numbers from 1 to kMaxClipFrames.
int frameNumber(const json& j, const Where& w, const std::string& what) {
    const double v = number(j, w, what);
    // The range is checked before the cast, since casting a double that doesn't fit an int is
    // undefined. 3.0 passes as 3; 0 and 2.5 are refused.
    if (!(v >= 1 && v <= kMaxClipFrames) || v != std::floor(v))
        w.fail(what + " must be a whole number from 1 to " + std::to_string(kMaxClipFrames));
    return static_cast<int>(v);
}

// The exact count matters later: drawCommands indexes a command's args without checking their
// size.
std::vector<double> numbers(const json& j, size_t n, const Where& w, const std::string& what) {
    if (!j.is_array() || j.size() != n) w.fail(what + " needs " + std::to_string(n) + " numbers");
    std::vector<double> out;
    for (const auto& v : j) out.push_back(number(v, w, what));
    return out;
}

ShapeCommand parseCommand(const json& j, const Where& w) {
    if (!j.is_object()) w.fail("a shape command must be an object");
    ShapeCommand c;
    // Counts the geometry keys seen. Both an empty command and one with, say, rect and circle
    // together are refused at the end, so kind and args belong to the same key.
    int kinds = 0;
    for (auto& [key, val] : j.items()) {
        if (key == "rect") c.kind = ShapeCommand::Kind::Rect, c.args = numbers(val, 4, w, "rect"), ++kinds;
        else if (key == "roundRect") c.kind = ShapeCommand::Kind::RoundRect, c.args = numbers(val, 5, w, "roundRect"), ++kinds;
        else if (key == "circle") c.kind = ShapeCommand::Kind::Circle, c.args = numbers(val, 3, w, "circle"), ++kinds;
        else if (key == "ellipse") c.kind = ShapeCommand::Kind::Ellipse, c.args = numbers(val, 4, w, "ellipse"), ++kinds;
        else if (key == "poly") {
            c.kind = ShapeCommand::Kind::Polygon;
            ++kinds;
            if (!val.is_array() || val.size() < 2) w.fail("poly needs at least two points");
            for (const auto& p : val) {
                auto xy = numbers(p, 2, w, "a poly point");
                c.points.push_back({xy[0], xy[1]});
            }
        } else if (key == "fill") c.fill = parseColor(val, w, "fill");
        else if (key == "fillAlpha") c.fillAlpha = number(val, w, "fillAlpha");
        else if (key == "line") {
            // Colour and alpha may be left off from the end: [2] is a line of width 2 that keeps
            // the defaults, colour 0 and alpha 1.
            if (!val.is_array() || val.empty() || val.size() > 3) w.fail("line is [width, \"#RRGGBB\", alpha]");
            c.lineWidth = number(val[0], w, "line width");
            if (val.size() > 1) c.lineColor = parseColor(val[1], w, "line colour");
            if (val.size() > 2) c.lineAlpha = number(val[2], w, "line alpha");
        } else w.fail("unknown shape key \"" + key + "\"");
    }
    if (kinds != 1) w.fail("a shape command needs exactly one of rect, roundRect, circle, ellipse, poly");
    return c;
}

// Keys that are absent keep the TextDef defaults. The get calls throw a JSON exception on a wrong
// type, which parseClipFile reports with the file and symbol.
TextDef parseText(const json& j, const Where& w) {
    if (!j.is_object()) w.fail("text must be an object");
    TextDef t;
    for (auto& [key, val] : j.items()) {
        if (key == "text") t.text = val.get<std::string>();
        else if (key == "html") t.text = val.get<std::string>(), t.html = true;
        else if (key == "size") t.format.size = number(val, w, "text size");
        else if (key == "color") t.format.color = parseColor(val, w, "text colour");
        else if (key == "bold") t.format.bold = val.get<bool>();
        else if (key == "leading") t.format.leading = number(val, w, "leading");
        else if (key == "width") t.width = number(val, w, "text width");
        else if (key == "height") t.height = number(val, w, "text height");
        else if (key == "wrap") t.wrap = val.get<bool>();
        else if (key == "align") {
            std::string a = val.get<std::string>();
            if (a == "left") t.format.align = TextAlign::Left;
            else if (a == "center") t.format.align = TextAlign::Center;
            else if (a == "right") t.format.align = TextAlign::Right;
            else w.fail("align must be left, center or right");
        } else if (key == "autoSize") {
            std::string a = val.get<std::string>();
            if (a == "none") t.autoSize = AutoSize::None;
            else if (a == "left") t.autoSize = AutoSize::Left;
            else if (a == "center") t.autoSize = AutoSize::Center;
            else if (a == "right") t.autoSize = AutoSize::Right;
            else w.fail("autoSize must be none, left, center or right");
        } else w.fail("unknown text key \"" + key + "\"");
    }
    return t;
}

// Writes only the fields whose keys are present and leaves the others as they were. That lets
// parseChild lay a second set of values over a state it has already read.
void readState(const json& j, KeyState& k, const Where& w) {
    auto opt = [&](const char* key, std::optional<double>& out) {
        // The contains check has to come first, because reading an absent key of a const JSON
        // object with [] is undefined.
        if (j.contains(key)) out = number(j[key], w, key);
    };
    opt("x", k.x);
    opt("y", k.y);
    opt("scaleX", k.scaleX);
    opt("scaleY", k.scaleY);
    opt("rotation", k.rotation);
    opt("alpha", k.alpha);
    if (j.contains("tint")) {
        ColorTransform ct;
        ct.setColor(parseColor(j["tint"], w, "tint"));
        k.color = ct;
    }
    if (j.contains("tween")) k.tween = j["tween"].get<bool>();
}

ChildDef parseChild(const json& j, int index, int totalFrames, const Where& parent) {
    // Errors name the child by its index until a name is read, then by the name.
    Where w{parent.file, parent.symbol + ", child " + std::to_string(index)};
    if (!j.is_object()) w.fail("must be an object");
    ChildDef c;
    if (j.contains("name")) {
        c.name = j["name"].get<std::string>();
        w.symbol = parent.symbol + ", child " + c.name;
    }
    int kinds = 0;
    static const char* known[] = {"name", "shape", "text", "symbol", "bitmap", "x", "y", "scaleX", "scaleY",
                                  "rotation", "alpha", "tint", "visible", "mouseEnabled", "mouseChildren", "frames",
                                  "keys"};
    for (auto& [key, val] : j.items()) {
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            w.fail("unknown key \"" + key + "\"");
    }
    if (j.contains("shape")) {
        ++kinds;
        c.kind = ChildDef::Kind::Shape;
        if (!j["shape"].is_array()) w.fail("shape must be a list of commands");
        for (const auto& cmd : j["shape"]) c.shape.push_back(parseCommand(cmd, w));
    }
    if (j.contains("text")) ++kinds, c.kind = ChildDef::Kind::Text, c.text = parseText(j["text"], w);
    if (j.contains("symbol")) ++kinds, c.kind = ChildDef::Kind::Symbol, c.symbol = j["symbol"].get<std::string>();
    if (j.contains("bitmap")) ++kinds, c.kind = ChildDef::Kind::Bitmap, c.symbol = j["bitmap"].get<std::string>();
    // Counts which of the four content keys are there. None leaves nothing to build, and two would
    // overwrite each other's kind.
    if (kinds != 1) w.fail("needs exactly one of shape, text, symbol, bitmap");
    if (j.contains("visible")) c.visible = j["visible"].get<bool>();
    if (j.contains("mouseEnabled")) c.mouseEnabled = j["mouseEnabled"].get<bool>();
    if (j.contains("mouseChildren")) c.mouseChildren = j["mouseChildren"].get<bool>();

    // The index is the child's position in the symbol's list, and createClip makes its instances
    // in that same order. Without "frames" the child is present from frame 1 to the last.
    c.layer.child = index;
    c.layer.firstFrame = 1;
    c.layer.lastFrame = totalFrames;
    if (j.contains("frames")) {
        const json& r = j["frames"];
        if (!r.is_array() || r.size() != 2) w.fail("frames needs 2 numbers");
        c.layer.firstFrame = frameNumber(r[0], w, "frames");
        c.layer.lastFrame = frameNumber(r[1], w, "frames");
        // Both ends are at least 1 already, so checking their order and the upper end keeps the
        // whole range inside the timeline.
        if (c.layer.lastFrame < c.layer.firstFrame || c.layer.lastFrame > totalFrames)
            w.fail("frames must lie within 1.." + std::to_string(totalFrames));
    }
    // The values on the child itself become the key of its first frame, so a layer has at least
    // one key even when nothing is authored.
    KeyState first;
    first.frame = c.layer.firstFrame;
    readState(j, first, w);
    c.layer.keys.push_back(first);
    if (j.contains("keys")) {
        if (!j["keys"].is_array()) w.fail("keys must be a list");
        for (const auto& kj : j["keys"]) {
            KeyState k;
            if (!kj.contains("frame")) w.fail("every key needs a frame");
            k.frame = frameNumber(kj["frame"], w, "key frame");
            if (k.frame < c.layer.firstFrame || k.frame > c.layer.lastFrame)
                w.fail("key frame " + std::to_string(k.frame) + " lies outside the child's frames");
            // A key on the first frame is merged into the existing one instead of added. With "x":
            // 10 on the child and {"frame": 1, "x": 30} in its keys, frame 1 ends up with x 30 and
            // its other values stay.
            if (k.frame == first.frame) {
                readState(kj, c.layer.keys.front(), w);
                continue;
            }
            readState(kj, k, w);
            // Frames must strictly rise. In a child that starts on frame 1, keys at 10 and 20 give
            // the list 1, 10, 20; keys at 20 and then 10, or 10 twice, are refused.
            if (k.frame <= c.layer.keys.back().frame) w.fail("keys must be in frame order");
            c.layer.keys.push_back(k);
        }
    }
    return c;
}

// Turns rows of characters into pixels, row by row from the top, one character a pixel. The rows
// "r.r" and ".r." give a width of 3, a height of 2 and 6 pixels.
BitmapDef parseBitmap(const json& j, const Where& w) {
    BitmapDef b;
    if (!j.is_object() || !j.contains("rows") || !j.contains("palette")) w.fail("a bitmap needs palette and rows");
    std::map<char, uint32_t> palette;
    for (auto& [key, val] : j["palette"].items()) {
        // The size is counted in bytes, so a character outside ASCII, which takes several in
        // UTF-8, is refused too.
        if (key.size() != 1) w.fail("palette keys are single characters");
        palette[key[0]] = parseColor(val, w, "palette colour", true);
    }
    const auto& rows = j["rows"];
    if (!rows.is_array() || rows.empty()) w.fail("rows must be a non-empty list");
    b.height = static_cast<int>(rows.size());
    // The first row sets the width, and the others are held to it, so the pixel count is width
    // times height.
    b.width = static_cast<int>(rows[0].get<std::string>().size());
    for (const auto& r : rows) {
        std::string row = r.get<std::string>();
        if (static_cast<int>(row.size()) != b.width) w.fail("every row needs the same width");
        for (char ch : row) {
            auto it = palette.find(ch);
            if (it == palette.end()) w.fail(std::string("no palette colour for '") + ch + "'");
            b.pixels.push_back(it->second);
        }
    }
    return b;
}

}  // namespace

std::map<std::string, std::shared_ptr<const ClipDef>> parseClipFile(std::string_view text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw AssetError(file + ": not valid JSON: " + e.what());
    }
    // The tests run left to right, so doc["symbols"] is read only once it is known to exist; on a
    // non-const object, [] would add an absent key.
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
        throw AssetError(file + ": needs an object \"symbols\"");
    std::map<std::string, std::shared_ptr<const ClipDef>> out;
    for (auto& [linkage, sj] : doc["symbols"].items()) {
        Where w{file, linkage};
        try {
            auto def = std::make_shared<ClipDef>();
            def->linkage = linkage;
            def->file = file;
            if (!sj.is_object()) w.fail("must be an object");
            // A key the loader does not read would be dropped without a word ("mouseEnabled"
            // belongs on the instance, not the symbol).
            static const char* knownSymbolKeys[] = {"class", "frames", "labels", "mouseChildren", "children", "bitmap"};
            for (auto& [key, val] : sj.items()) {
                if (std::find(std::begin(knownSymbolKeys), std::end(knownSymbolKeys), key) == std::end(knownSymbolKeys))
                    w.fail("unknown key \"" + key + "\"");
            }
            // A class that is no string throws here and is reported as a wrong value.
            def->className = sj.value("class", linkage);
            if (sj.contains("bitmap")) {
                def->isBitmap = true;
                def->bitmap = parseBitmap(sj["bitmap"], w);
                out[linkage] = def;
                // A bitmap symbol gets no timeline or children. Its timeline pointer stays null,
                // so users must look at isBitmap first, as createClip does.
                continue;
            }
            auto tl = std::make_shared<Timeline>();
            // Read before labels and children, since both are checked against it.
            tl->totalFrames = sj.contains("frames") ? frameNumber(sj["frames"], w, "frames") : 1;
            if (sj.contains("labels")) {
                for (auto& [name, f] : sj["labels"].items()) {
                    int frame = frameNumber(f, w, "label " + name);
                    if (frame > tl->totalFrames) w.fail("label " + name + " is outside the frames");
                    tl->labels.push_back({name, frame});
                }
                // JSON objects are walked in order of their names, so labels have to be put in
                // frame order here. The stable sort keeps labels on the same frame in name order.
                std::stable_sort(tl->labels.begin(), tl->labels.end(),
                                 [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
            }
            def->mouseChildren = sj.value("mouseChildren", true);
            if (sj.contains("children")) {
                if (!sj["children"].is_array()) w.fail("children must be a list");
                int i = 0;
                for (const auto& cj : sj["children"]) {
                    // The counter and the push keep the index in the layer equal to the child's
                    // place in children; skipping a child here would make the layers point at the
                    // wrong instances.
                    def->children.push_back(parseChild(cj, i++, tl->totalFrames, w));
                    tl->layers.push_back(def->children.back().layer);
                }
            }
            def->timeline = tl;
            out[linkage] = def;
        } catch (const AssetError&) {
            // These errors already name the file and symbol and pass on unchanged.
            throw;
        } catch (const json::exception& e) {
            // A failed get or value call knows nothing of the file, so its message gets the file
            // and symbol put in front.
            w.fail(std::string("wrong value: ") + e.what());
        }
    }
    return out;
}

// Relies on parseCommand for the number of args of each kind. Each command sets its own fill and
// line and clears them afterwards, so nothing carries over to the next one.
void drawCommands(Graphics& g, const std::vector<ShapeCommand>& commands) {
    for (const auto& c : commands) {
        if (c.fill) g.beginFill(*c.fill, c.fillAlpha);
        g.lineStyle(c.lineWidth, c.lineColor, c.lineAlpha);
        const auto& a = c.args;
        switch (c.kind) {
            case ShapeCommand::Kind::Rect: g.drawRect(a[0], a[1], a[2], a[3]); break;
            // The authored corner radius is passed doubled, as the corner's full width and height:
            // a radius of 10 goes in as 20 and 20.
            case ShapeCommand::Kind::RoundRect: g.drawRoundRect(a[0], a[1], a[2], a[3], a[4] * 2, a[4] * 2); break;
            case ShapeCommand::Kind::Circle: g.drawCircle(a[0], a[1], a[2]); break;
            case ShapeCommand::Kind::Ellipse: g.drawEllipse(a[0], a[1], a[2], a[3]); break;
            case ShapeCommand::Kind::Polygon: g.drawPolygon(c.points); break;
        }
        if (c.fill) g.endFill();
        g.lineStyle(0);
    }
}

}  // namespace rt
