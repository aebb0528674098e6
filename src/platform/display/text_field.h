#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/text_format.h"

namespace rt {

enum class AutoSize { None, Left, Center, Right };

// One laid-out line: its runs placed from x = 0, and its size.
struct TextLine {
    struct Piece {
        std::string text;
        TextFormat format;
        double x;
    };
    std::vector<Piece> pieces;
    double width = 0, height = 0, ascent = 0;
    double x = 0, y = 0;  // position in the field
};

// A text field with plain or marked-up text. Set `defaultTextFormat` before the text.
class TextField : public DisplayObject {
public:
    TextField() { setClassName("TextField"); }

    TextFormat defaultTextFormat;
    bool wordWrap = false;
    bool multiline = true;

    double fieldWidth() const { return w_; }
    double fieldHeight() const { return h_; }
    void setSize(double w, double h);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);

    void setText(std::string_view plain);
    // Plain text; line breaks read as "\r".
    std::string text() const;
    void setHtmlText(std::string_view markup);
    // The mark-up as last set (plain text comes back escaped).
    const std::string& htmlText() const { return html_; }
    void appendText(std::string_view plain);

    const std::vector<TextRun>& runs() const { return runs_; }
    // Lines after wrapping and alignment, computed on demand.
    const std::vector<TextLine>& lines() const;
    double textWidth() const;
    double textHeight() const;
    // Changes whenever what is drawn changes, to a value no other text has had.
    uint64_t version() const { return version_; }

    Rect contentBounds() const override;

private:
    void changed();
    std::string html_;
    std::vector<TextRun> runs_;
    double w_ = 100, h_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    uint64_t version_ = 0;
    mutable uint64_t laidOut_ = ~0ull;
    mutable std::vector<TextLine> lines_;
};

}  // namespace rt
