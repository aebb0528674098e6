/*
 * Walks the shown nodes below a root and collects a line of text for each way a text field reads
 * badly. Each field's laid out lines are compared with its box, then followed through the plain
 * text to find wrapped paragraphs that end in a scrap. The list of faults is passed down by
 * reference and only grows.
 */
#include "game/text_fit.h"

#include "platform/base/utf8.h"
#include "platform/display/container.h"
#include "platform/display/text_field.h"
#include "platform/scenario/tap_targets.h"

namespace zelko::testing {
namespace {

// A box clips what lies past it; a pixel of rounding is not a cut.
constexpr double kSlack = 1;
// A wrapped paragraph's last line with this many characters or fewer stands alone.
constexpr int kLoneCharacters = 2;

// Counts code points, not bytes, and leaves out plain and full-width spaces.
int characters(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t length;
        rt::decodeUtf8(s, i, cp, length);
        if (cp != U' ' && cp != U'\u3000') ++n;
        i += length;
    }
    return n;
}

void check(const rt::TextField& t, std::vector<std::string>& faults) {
    const std::string text = t.text();
    if (text.empty()) return;
    const std::string where = rt::pathOf(t) + " \"" + text + "\"";
    const auto& lines = t.lines();
    if (t.autoSize() == rt::AutoSize::None) {
        const rt::TextLine& last = lines.back();
        if (last.y + last.height > t.fieldHeight() + kSlack) faults.push_back(where + " is cut at the bottom of its box");
        for (const rt::TextLine& line : lines)
            if (line.x < -kSlack || line.x + line.width > t.fieldWidth() + kSlack) {
                faults.push_back(where + " is cut at the side of its box");
                break;
            }
    }
    // Lines follow the plain text; a line break in it ends a paragraph.
    size_t at = 0;
    bool paragraphStart = true;
    for (const rt::TextLine& line : lines) {
        std::string s;
        for (const auto& piece : line.pieces) s += piece.text;
        at += s.size();
        // With "abcdef" wrapped as "abcd" and "ef", the first line ends at 4, inside the
        // paragraph; the second reaches 6, the text's end, and its two characters are reported. A
        // paragraph that fits on one line is not reported, however short.
        const bool ends = at >= text.size() || text[at] == '\r';
        if (ends && !paragraphStart && characters(s) <= kLoneCharacters)
            faults.push_back(where + " leaves \"" + s + "\" alone on its last line");
        if (at < text.size() && text[at] == '\r') ++at;
        paragraphStart = ends;
    }
}

void visit(const rt::DisplayObject& node, std::vector<std::string>& faults) {
    // A hidden or fully transparent node takes its whole subtree out of the check.
    if (!node.visible || node.alpha <= 0) return;
    if (auto* t = dynamic_cast<const rt::TextField*>(&node)) check(*t, faults);
    if (auto* c = dynamic_cast<const rt::Container*>(&node))
        for (const auto& child : c->children()) visit(*child, faults);
}

}  // namespace

std::vector<std::string> textFaults(const rt::DisplayObject& root) {
    std::vector<std::string> faults;
    visit(root, faults);
    return faults;
}

}  // namespace zelko::testing
