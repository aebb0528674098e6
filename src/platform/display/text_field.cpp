/*
 * Parses marked-up text into runs, lays them out as lines on demand and can fit the box to them.
 * Plain text is escaped first, so both kinds take the same road through setHtmlText. A change of
 * text, size or auto-size ends in changed(), which takes a new version; lines() compares it with
 * the one it last laid out and works only when they differ. Layout reads wordWrap and multiline as
 * they stand at that moment, so set them before the text or the size.
 */
#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/display/line_breaking.h"
#include "platform/display/revision.h"
#include "platform/display/text_markup.h"
#include "platform/display/text_metrics.h"

namespace rt {
namespace {

constexpr double kGutter = 2;

// A stretch of a run between two places where a wrapped line may break, or the line break
// that ends a run (no text).
struct Piece {
    // A view into the run's own text: the runs must stay put while pieces are in use.
    std::string_view text;
    const TextRun* run;
    bool breakBefore;  // a line may end before it
    bool lineEnd;
};

// The runs cut where lines may break; where two runs meet, the characters on both sides
// decide, as within a run. Unwrapped text stays one piece a run.
std::vector<Piece> cutRuns(const std::vector<TextRun>& runs, bool wrap, bool multiline) {
    std::vector<Piece> out;
    char32_t last = 0;  // 0 at the start of a line
    for (const auto& run : runs) {
        const std::string_view t = run.text;
        size_t from = 0;
        bool breakBefore = true;
        // "go on" is cut into "go " and "on", as a break is allowed after the space but not before
        // it.
        for (size_t i = 0, n = 0; wrap && i < t.size(); i += n) {
            char32_t c;
            decodeUtf8(t, i, c, n);
            const bool mayBreak = last == 0 || mayBreakBetween(last, c);
            last = c;
            if (i == 0) {
                breakBefore = mayBreak;
            } else if (mayBreak) {
                out.push_back({t.substr(from, i - from), &run, breakBefore, false});
                from = i;
                breakBefore = true;
            }
        }
        if (!t.empty()) out.push_back({t.substr(from), &run, breakBefore, false});
        if (run.lineBreak && multiline) {
            out.push_back({{}, &run, true, true});
            last = 0;
        }
    }
    return out;
}

// The width of pieces [from, to) without the spaces that end them: trailing spaces do not
// push a word onto the next line.
double inkedWidth(const std::vector<Piece>& pieces, size_t from, size_t to, const TextMetrics& m) {
    double w = 0;
    bool trailing = true;
    // Goes backwards until it meets something other than a space; from there on spaces count in
    // full.
    for (size_t k = to; k-- > from;) {
        std::string_view t = pieces[k].text;
        if (trailing) {
            const size_t keep = t.find_last_not_of(' ');
            if (keep == std::string_view::npos) continue;
            t = t.substr(0, keep + 1);
            trailing = false;
        }
        w += m.width(t, pieces[k].run->format);
    }
    return w;
}

}  // namespace

void TextField::setSize(double w, double h) {
    w_ = w;
    h_ = h;
    changed();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    changed();
}

void TextField::setText(std::string_view plain) { setHtmlText(escapeMarkup(plain)); }

std::string TextField::text() const { return plainText(runs_); }

void TextField::setHtmlText(std::string_view markup) {
    // Copied before html_ is replaced, so the view may point into html_ itself.
    html_ = std::string(markup);
    runs_ = parseMarkup(html_, defaultTextFormat);
    changed();
}

// The whole markup is parsed again, so a tag left open in it also formats the added text.
void TextField::appendText(std::string_view plain) { setHtmlText(html_ + escapeMarkup(plain)); }

void TextField::changed() {
    // Taken before measuring, so that lines() lays out the new text and not the old.
    version_ = nextRevision();
    if (autoSize_ == AutoSize::None) return;
    double oldW = w_;
    double tw = textWidth() + 2 * kGutter, th = textHeight() + 2 * kGutter;
    if (!wordWrap) {
        w_ = tw;
        // Keeps the middle or the right edge in place: from 100 wide to 60, x moves by 20 or by
        // 40.
        if (autoSize_ == AutoSize::Center) x += (oldW - w_) / 2;
        if (autoSize_ == AutoSize::Right) x += oldW - w_;
    }
    h_ = th;
    // The box may have changed since the lines were measured, and alignment depends on its width,
    // so they must be laid out again.
    version_ = nextRevision();
}

const std::vector<TextLine>& TextField::lines() const {
    // laidOut_ starts with all bits set and version_ at 0, so the first call does the work.
    if (laidOut_ == version_) return lines_;
    laidOut_ = version_;
    lines_.clear();
    const TextMetrics& m = TextMetrics::current();
    const double maxW = w_ - 2 * kGutter;

    TextLine line;
    TextFormat lineFormat = runs_.empty() ? defaultTextFormat : runs_.front().format;
    bool lineHasFormat = false;
    auto addPiece = [&](std::string_view t, const TextFormat& f) {
        double w = m.width(t, f);
        // Neighbours of one format join into one piece, so cuts made for wrapping do not show in
        // the result.
        if (!line.pieces.empty() && line.pieces.back().format == f) {
            line.pieces.back().text += t;
        } else {
            line.pieces.push_back({std::string(t), f, line.width});
        }
        line.width += w;
        line.height = std::max(line.height, m.lineHeight(f));
        line.ascent = std::max(line.ascent, m.ascent(f));
        if (!lineHasFormat) lineFormat = f, lineHasFormat = true;
    };
    auto endLine = [&](const TextFormat& f) {
        if (line.pieces.empty()) {
            line.height = m.lineHeight(f);
            line.ascent = m.ascent(f);
        }
        // Trailing spaces do not count for alignment.
        if (!line.pieces.empty()) {
            auto& last = line.pieces.back();
            size_t keep = last.text.find_last_not_of(' ');
            std::string trimmed = keep == std::string::npos ? std::string() : last.text.substr(0, keep + 1);
            line.width = last.x + m.width(trimmed, last.format);
        }
        const TextAlign align = lineHasFormat ? lineFormat.align : f.align;
        // In a field 100 wide, a line of 40 starts at 30 when centred, 58 when right and 2 when
        // left.
        if (align == TextAlign::Center) line.x = (w_ - line.width) / 2;
        else if (align == TextAlign::Right) line.x = w_ - kGutter - line.width;
        else line.x = kGutter;
        line.y = lines_.empty() ? kGutter : lines_.back().y + lines_.back().height;
        lines_.push_back(std::move(line));
        line = TextLine{};
        lineHasFormat = false;
    };

    const auto pieces = cutRuns(runs_, wordWrap, multiline);
    for (size_t i = 0; i < pieces.size();) {
        if (pieces[i].lineEnd) {
            endLine(pieces[i++].run->format);
            continue;
        }
        // What may not be broken goes onto one line together.
        size_t end = i + 1;
        while (end < pieces.size() && !pieces[end].lineEnd && !pieces[end].breakBefore) ++end;
        // At width 100 the limit is 96, so 60 used and 40 to come starts a new line. A group too
        // wide even for an empty line stays there whole and runs over.
        if (wordWrap && !line.pieces.empty() && line.width + inkedWidth(pieces, i, end, m) > maxW)
            endLine(pieces[i].run->format);
        for (; i < end; ++i) addPiece(pieces[i].text, pieces[i].run->format);
    }
    const TextFormat lastFormat = runs_.empty() ? lineFormat : runs_.back().format;
    // An empty field still has one line, and multiline text that ends in a break has an empty line
    // after it.
    if (!line.pieces.empty() || lines_.empty() || (!runs_.empty() && runs_.back().lineBreak)) endLine(lastFormat);
    return lines_;
}

double TextField::textWidth() const {
    double w = 0;
    for (const auto& l : lines()) w = std::max(w, l.width);
    return w;
}

double TextField::textHeight() const {
    double h = 0;
    for (const auto& l : lines()) h += l.height;
    return h;
}

Rect TextField::contentBounds() const { return {0, 0, w_, h_}; }

}  // namespace rt
