/*
 * Parses the small markup language of text fields into formatted runs and checks how a TextField
 * stores, wraps and sizes text. parseMarkup starts from a base format, which tags change until
 * they close. TextField builds its runs and lines from the result and can give the text back
 * either plain or as markup.
 */
#include <gtest/gtest.h>

#include "platform/display/text_field.h"
#include "platform/display/text_markup.h"

namespace {

using rt::TextFormat;

// One run as it should come out; lineBreak means that a break follows the run.
struct Expected {
    std::string text;
    uint32_t color;
    double size;
    bool bold;
    bool lineBreak;
};

TEST(Markup, Parses) {
    TextFormat base;
    base.size = 20;
    base.color = 0x111111;
    struct Case {
        std::string markup;
        std::vector<Expected> runs;
    };
    // Tags nest: y inherits bold from outside and gets its own colour, and z is back at the base
    // format. Unknown tags and colours that cannot be read change nothing, and a tag that never
    // ends yields no run. Character numbers work in hex and decimal, so 0x41 gives A and 66 gives
    // B. The surrogate 0xD800 and 0x110000, one past the last code point, stay as written.
    const std::vector<Case> cases = {
        {"plain", {{"plain", 0x111111, 20, false, false}}},
        {"<font color=\"#FF0000\" size=\"30\">赤</font>い",
         {{"赤", 0xFF0000, 30, false, false}, {"い", 0x111111, 20, false, false}}},
        {"a<br>b<br/>c", {{"a", 0x111111, 20, false, true}, {"b", 0x111111, 20, false, true}, {"c", 0x111111, 20, false, false}}},
        {"<b>x<font color='#00ff00'>y</font></b>z",
         {{"x", 0x111111, 20, true, false}, {"y", 0x00FF00, 20, true, false}, {"z", 0x111111, 20, false, false}}},
        {"&lt;1&gt; &amp; &#x41;&#66; &bogus;", {{"<1> & AB &bogus;", 0x111111, 20, false, false}}},
        {"<FONT SIZE=40>big", {{"big", 0x111111, 40, false, false}}},
        {"<unknown>k</unknown><font color=\"nope\">n", {{"k", 0x111111, 20, false, false}, {"n", 0x111111, 20, false, false}}},
        {"line\rnext", {{"line", 0x111111, 20, false, true}, {"next", 0x111111, 20, false, false}}},
        {"<font color=\"#123456\"", {}},
        {"&&&&amp;&", {{"&&&&&", 0x111111, 20, false, false}}},
        {"&#xD800;&#x110000;&#x10FFFF;", {{"&#xD800;&#x110000;\xF4\x8F\xBF\xBF", 0x111111, 20, false, false}}},
    };
    for (const auto& c : cases) {
        auto runs = rt::parseMarkup(c.markup, base);
        // Stops the test on a different count, because the loop below indexes both lists together.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(c.markup + " run " + std::to_string(i));
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].format.color, c.runs[i].color);
            EXPECT_EQ(runs[i].format.size, c.runs[i].size);
            EXPECT_EQ(runs[i].format.bold, c.runs[i].bold);
            EXPECT_EQ(runs[i].lineBreak, c.runs[i].lineBreak);
        }
    }
}

TEST(TextField, PlainAndMarkedUpTextRoundTrip) {
    rt::TextField t;
    t.defaultTextFormat.color = 0xFFFFFF;
    t.setText("a<b>&c");
    EXPECT_EQ(t.text(), "a<b>&c");
    EXPECT_EQ(t.htmlText(), "a&lt;b&gt;&amp;c");
    t.setHtmlText("所持金<br><font color=\"#FFCC00\">AA</font>円");
    // A break in the markup reads back as a carriage return in the plain text.
    EXPECT_EQ(t.text(), "所持金\rAA円");
    ASSERT_EQ(t.lines().size(), 2u);
    EXPECT_EQ(t.runs()[1].format.color, 0xFFCC00u);
    EXPECT_EQ(t.runs()[0].format.color, 0xFFFFFFu);
}

TEST(TextField, WrapsAndAutoSizes) {
    rt::TextField t;
    t.defaultTextFormat.size = 10;  // default metrics: 5 per ASCII character, 10 per wide one
    t.setSize(54, 100);             // 50 inside the gutters
    t.wordWrap = true;
    t.setText("aaaa bbbb cccc");
    ASSERT_EQ(t.lines().size(), 2u);
    // Ten characters at 5 points fill the 50 exactly, so the space still fits and only the last
    // word moves down.
    EXPECT_EQ(t.lines()[0].pieces[0].text, "aaaa bbbb ");
    t.setText("あいうえおか");
    // Six wide characters need 60 points, so the sixth goes to a second line.
    EXPECT_EQ(t.lines().size(), 2u);

    rt::TextField a;
    a.defaultTextFormat.size = 10;
    a.x = 100;
    a.setSize(100, 20);
    a.setAutoSize(rt::AutoSize::Center);
    a.setText("abcd");  // 20 wide + 4 of gutter
    EXPECT_DOUBLE_EQ(a.fieldWidth(), 24);
    // The centre of the field stays at 100 + 100 / 2 = 150, so a width of 24 starts at 150 - 12 =
    // 138. Position and size are therefore set before the text.
    EXPECT_DOUBLE_EQ(a.x, 138);
}

}  // namespace
