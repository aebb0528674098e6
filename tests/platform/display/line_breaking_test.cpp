/*
 * Wraps short texts in a narrow field and checks where the lines end, then asks
 * rt::mayBreakBetween directly about pairs of characters. The field breaks at the last permitted
 * place that fits, so a forbidden break pulls the character before it down to the next line.
 * Widths follow from the characters alone, so the expected lines can be worked out by hand.
 */
#include "platform/display/line_breaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/text_field.h"

namespace {

// Lines of a wrapped field under the default metrics at size 10: 10 points a wide character,
// 5 an ASCII one. `inner` is the width inside the gutters.
std::vector<std::string> wrapped(const std::string& markup, double inner) {
    rt::TextField t;
    t.defaultTextFormat.size = 10;
    t.wordWrap = true;
    // The field takes 4 points for its gutters, so these are added to leave exactly the inner
    // width for text.
    t.setSize(inner + 4, 200);
    t.setHtmlText(markup);
    std::vector<std::string> out;
    for (const auto& line : t.lines()) {
        std::string s;
        // A line that crosses a change of format has several pieces, which are joined here to
        // compare the whole line.
        for (const auto& p : line.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

TEST(LineBreaking, WrappedLinesFollowTheJapaneseRules) {
    struct Case {
        const char* what;
        std::string markup;
        double inner;
        std::vector<std::string> lines;
    };
    // In the first case four wide characters fill 40 points, but the full stop may not start a
    // line, so the character before it moves down too and the first line keeps three. In "a café"
    // the accented letter counts as wide: 10 + 15 + 10 = 35 points, more than 30, so the word
    // moves down whole.
    const std::vector<Case> cases = {
        {"a full stop goes with the character before it", "必要です。これまで", 40, {"必要で", "す。これ", "まで"}},
        {"a comma too", "はい、そうです", 20, {"は", "い、", "そう", "です"}},
        {"closing brackets never start a line", "「ゼルコ」へようこそ", 50, {"「ゼルコ」", "へようこそ"}},
        {"opening brackets never end a line", "あいう「えお」", 40, {"あいう", "「えお」"}},
        {"small kana stay with the kana before", "ちょっとまって", 30, {"ちょっ", "とまっ", "て"}},
        {"small katakana and the long mark", "ゲームスタート", 20, {"ゲー", "ムス", "ター", "ト"}},
        {"full-width closing forms", "注意（重要）！", 40, {"注意（重", "要）！"}},
        {"ASCII punctuation after kana", "本当!?うそ", 20, {"本", "当!?", "うそ"}},
        {"a Latin word between kana stays whole", "ようこそZelkoへ", 60, {"ようこそ", "Zelkoへ"}},
        {"an accented word stays whole", "a café", 30, {"a ", "café"}},
        {"a number stays whole", "所持金1,000円", 40, {"所持金", "1,000円"}},
        {"spaces stay at the end of their line", "aaaa bbbb cccc", 50, {"aaaa bbbb ", "cccc"}},
        {"the rule holds where two runs meet", "必要です<font color='#FF0000'>。</font>これ", 40, {"必要で", "す。これ"}},
        {"an opening bracket in its own run", "あいう<b>「</b>えお", 40, {"あいう", "「えお"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wrapped(c.markup, c.inner), c.lines);
    }
}

TEST(LineBreaking, BreakOpportunities) {
    struct Case {
        char32_t before, after;
        bool may;
    };
    // The order within a pair matters. A break may follow a space but not precede it, which keeps
    // spaces at the end of their line; a digit and a wide character may part either way.
    const std::vector<Case> cases = {
        {U'あ', U'い', true},  {U'a', U'b', false},  {U'a', U'あ', true},  {U'あ', U'a', true},
        {U' ', U'a', true},    {U'a', U' ', false},  {U'あ', U'。', false}, {U'あ', U'ー', false},
        {U'ア', U'ッ', false}, {U'あ', U'ぁ', false}, {U'「', U'あ', false}, {U'（', U'あ', false},
        {U'あ', U'」', false}, {U'あ', U'）', false}, {U'あ', U'ｯ', false},  {U'ぷ', U'ㇷ', false},
        {U'。', U'あ', true},  {U'★', U'あ', true},  {U'n', U'’', false},  {U'’', U't', false},
        {U'한', U'국', true},  {U'1', U'円', true},  {U'円', U'1', true},  {U'5', U'％', false},
    };
    for (const auto& c : cases) {
        // Prints the two code points in hex, since some of these characters look alike in a
        // failure message.
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<uint32_t>(c.before) << " "
                                        << static_cast<uint32_t>(c.after));
        EXPECT_EQ(rt::mayBreakBetween(c.before, c.after), c.may);
    }
}

TEST(LineBreaking, TextThatCannotBeBrokenOverflowsItsLineInsteadOfVanishing) {
    // Small kana may not start a line, so no break is permitted and all 40 points stay on a line
    // meant for 20.
    EXPECT_EQ(wrapped("っっっっ", 20), std::vector<std::string>{"っっっっ"});
    // The word alone takes 50 points; the one permitted break comes after the space.
    EXPECT_EQ(wrapped("Zelkozelko あ", 20), (std::vector<std::string>{"Zelkozelko ", "あ"}));
    // Bytes that are not UTF-8 are laid out as they come.
    EXPECT_EQ(wrapped("あ\xff\xfeい", 100), std::vector<std::string>{"あ\xff\xfeい"});
}

}  // namespace
