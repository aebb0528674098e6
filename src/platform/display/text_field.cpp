#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/display/text_markup.h"
#include "platform/display/text_metrics.h"

namespace rt {
namespace {

constexpr double kGutter = 2;

size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Pieces a line may break between: a word with its trailing spaces, or one wide character.
std::vector<std::string> tokens(const std::string& s) {
    std::vector<std::string> out;
    std::string word;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = std::min(utf8Length(c), s.size() - i);
        if (c >= 0x80) {
            if (!word.empty()) out.push_back(std::move(word)), word.clear();
            out.push_back(s.substr(i, n));
        } else {
            if (c != ' ' && !word.empty() && word.back() == ' ') out.push_back(std::move(word)), word.clear();
            word += static_cast<char>(c);
        }
        i += n;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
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
    html_ = std::string(markup);
    runs_ = parseMarkup(html_, defaultTextFormat);
    changed();
}

void TextField::appendText(std::string_view plain) { setHtmlText(html_ + escapeMarkup(plain)); }

void TextField::changed() {
    ++version_;
    if (autoSize_ == AutoSize::None) return;
    double oldW = w_;
    double tw = textWidth() + 2 * kGutter, th = textHeight() + 2 * kGutter;
    if (!wordWrap) {
        w_ = tw;
        if (autoSize_ == AutoSize::Center) x += (oldW - w_) / 2;
        if (autoSize_ == AutoSize::Right) x += oldW - w_;
    }
    h_ = th;
    ++version_;
}

const std::vector<TextLine>& TextField::lines() const {
    if (laidOut_ == version_) return lines_;
    laidOut_ = version_;
    lines_.clear();
    const TextMetrics& m = TextMetrics::current();
    const double maxW = w_ - 2 * kGutter;

    TextLine line;
    TextFormat lineFormat = runs_.empty() ? defaultTextFormat : runs_.front().format;
    bool lineHasFormat = false;
    auto addPiece = [&](const std::string& t, const TextFormat& f) {
        double w = m.width(t, f);
        if (!line.pieces.empty() && line.pieces.back().format == f) {
            line.pieces.back().text += t;
        } else {
            line.pieces.push_back({t, f, line.width});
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
        if (align == TextAlign::Center) line.x = (w_ - line.width) / 2;
        else if (align == TextAlign::Right) line.x = w_ - kGutter - line.width;
        else line.x = kGutter;
        line.y = lines_.empty() ? kGutter : lines_.back().y + lines_.back().height;
        lines_.push_back(std::move(line));
        line = TextLine{};
        lineHasFormat = false;
    };

    TextFormat lastFormat = lineFormat;
    for (const auto& run : runs_) {
        lastFormat = run.format;
        if (wordWrap) {
            for (const auto& tok : tokens(run.text)) {
                size_t keep = tok.find_last_not_of(' ');
                double inked = keep == std::string::npos ? 0 : m.width(tok.substr(0, keep + 1), run.format);
                if (!line.pieces.empty() && line.width + inked > maxW) endLine(run.format);
                addPiece(tok, run.format);
            }
        } else if (!run.text.empty()) {
            addPiece(run.text, run.format);
        }
        if (run.lineBreak && multiline) endLine(run.format);
    }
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
