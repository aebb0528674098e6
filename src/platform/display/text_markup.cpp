/*
 * Reads a small HTML-like markup into runs of text and format in one pass from left to right. Text
 * gathers in a buffer that is flushed as a run when the format or the line ends, and a stack of
 * formats tracks the open tags, with the caller's base at the bottom. Tags it does not know are
 * dropped but their contents stay, and an '&' that starts no entity is kept as text. escapeMarkup
 * prepares plain text so that its '<' and '&' come through this parse as text, and plainText joins
 * the runs again.
 */
#include "platform/display/text_markup.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace rt {
namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The value of attribute `name` in the inside of a tag ("font color='#fff' size=20").
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    // The search uses the lower-case copy but the value is cut from the tag itself, so its case is
    // kept; both have the same length, so positions agree.
    std::string t = lower(tag);
    size_t pos = 0;
    while ((pos = t.find(name, pos)) != std::string::npos) {
        // Only a whole word counts: "size" inside "fontsize=3" is passed over.
        bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(t[pos - 1]));
        size_t p = pos + name.size();
        while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
        if (!startOk || p >= t.size() || t[p] != '=') {
            pos += name.size();
            continue;
        }
        ++p;
        while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
        if (p < t.size() && (t[p] == '"' || t[p] == '\'')) {
            char q = t[p];
            size_t end = tag.find(q, p + 1);
            if (end == std::string::npos) end = tag.size();
            return std::string(tag.substr(p + 1, end - p - 1));
        }
        size_t end = p;
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end]))) ++end;
        return std::string(tag.substr(p, end - p));
    }
    return std::nullopt;
}

// Writes 1 to 4 bytes by the size of cp: 0xA0 becomes 0xC2 0xA0. Past 0x10FFFF nothing is written.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one entity starting at '&'; returns the characters consumed (0: not an entity).
// Only the few characters an entity can span are searched, so a long run of '&' stays linear.
size_t entity(std::string_view s, std::string& out) {
    // "&#x10FFFF;" has 10 characters and fits. For "&lt;" the semicolon is at 3, the name is "lt"
    // and 4 characters are consumed.
    size_t semi = s.substr(0, 11).find(';');
    if (semi == std::string_view::npos) return 0;
    std::string_view name = s.substr(1, semi - 1);
    if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "amp") out += '&';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name == "nbsp") appendUtf8(out, 0xA0);
    else if (name.size() > 1 && name[0] == '#') {
        uint32_t cp = 0;
        bool hex = name[1] == 'x' || name[1] == 'X';
        auto digits = name.substr(hex ? 2 : 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // The number must fill the whole name, so "&#12a;" and "&#x;" are refused.
        if (ec != std::errc() || p != digits.data() + digits.size()) return 0;
        // A surrogate or a number past Unicode is no character: the text stays as written.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
        appendUtf8(out, cp);
    } else {
        return 0;
    }
    return semi + 1;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view s, const TextFormat& base) {
    std::vector<TextRun> runs;
    std::vector<TextFormat> stack{base};
    std::string text;
    auto flush = [&](bool lineBreak) {
        // The run takes the format on top of the stack, so a flush must come before any push or
        // pop. A break gives a run even without text, which keeps blank lines.
        if (!text.empty() || lineBreak) runs.push_back({std::move(text), stack.back(), lineBreak});
        text.clear();
    };
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '<') {
            size_t end = s.find('>', i);
            // An unclosed '<' swallows the rest of the text.
            if (end == std::string_view::npos) end = s.size();
            std::string_view inside = s.substr(i + 1, end - i - 1);
            bool closing = !inside.empty() && inside[0] == '/';
            if (closing) inside.remove_prefix(1);
            size_t nameEnd = 0;
            while (nameEnd < inside.size() && std::isalnum(static_cast<unsigned char>(inside[nameEnd]))) ++nameEnd;
            std::string tag = lower(inside.substr(0, nameEnd));
            if (tag == "br") {
                flush(true);
            } else if (tag == "font" || tag == "b" || tag == "p") {
                if (closing) {
                    // Closing a p also ends the line. A closing tag takes off the innermost
                    // format, whatever its name, and the base is never popped.
                    flush(tag == "p");
                    if (stack.size() > 1) stack.pop_back();
                } else {
                    flush(false);
                    // Starts from the enclosing format, so an attribute that is absent or
                    // unreadable leaves the outer value in force.
                    TextFormat f = stack.back();
                    if (tag == "b") f.bold = true;
                    if (auto col = attribute(inside, "color")) {
                        std::string_view v = *col;
                        if (!v.empty() && v[0] == '#') v.remove_prefix(1);
                        uint32_t rgb = 0;
                        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), rgb, 16);
                        // "#FF8000" gives 0xFF8000; digits above the lowest six are masked off.
                        if (ec == std::errc()) f.color = rgb & 0xFFFFFF;
                    }
                    if (auto sz = attribute(inside, "size")) {
                        double v = 0;
                        auto [p, ec] = std::from_chars(sz->data(), sz->data() + sz->size(), v);
                        // Reading stops at the first character that does not belong to a number,
                        // so "20px" gives 20.
                        if (ec == std::errc() && v > 0) f.size = v;
                    }
                    if (auto al = attribute(inside, "align")) {
                        std::string a = lower(*al);
                        if (a == "center") f.align = TextAlign::Center;
                        else if (a == "right") f.align = TextAlign::Right;
                        else if (a == "left") f.align = TextAlign::Left;
                    }
                    bool selfClosing = !inside.empty() && inside.back() == '/';
                    // A tag closed in itself holds no text, so its format is not kept.
                    if (!selfClosing) stack.push_back(f);
                }
            }
            i = end + 1;
        } else if (c == '&') {
            size_t n = entity(s.substr(i), text);
            if (n == 0) {
                text += '&';
                n = 1;
            }
            i += n;
        } else if (c == '\r' || c == '\n') {
            flush(true);
            i += (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ? 2 : 1;
        } else {
            // Copied byte by byte; UTF-8 survives because the bytes of longer characters never
            // equal the ASCII ones tested above.
            text += c;
            ++i;
        }
    }
    flush(false);
    return runs;
}

std::string plainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        out += r.text;
        if (r.lineBreak) out += '\r';
    }
    return out;
}

std::string escapeMarkup(std::string_view plain) {
    std::string out;
    // Quotes stay as they are, since they matter only inside a tag. Line ends do too, and
    // parseMarkup turns them into breaks.
    for (char c : plain) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace rt
