/*
 * Checks that TextReplace fills a field from the text it held at construction.
 */
#include "app/util/text_replace.h"

#include <gtest/gtest.h>

#include "platform/display/text_field.h"

namespace {

TEST(TextReplace, FillsTheFirstOccurrenceFromTheTemplateEveryTime) {
    rt::TextField field;
    field.setHtmlText("<font color='#FFFFFF'>AAAA 円 / AAAA</font>");
    zelko::TextReplace tr(field);
    tr.replace({{"AAAA", 100}});
    EXPECT_EQ(field.htmlText(), "<font color='#FFFFFF'>100 円 / AAAA</font>");
    // Working on the field's current text would hit the second AAAA and give "100 円 / 200".
    tr.replace({{"AAAA", 200}});
    EXPECT_EQ(field.htmlText(), "<font color='#FFFFFF'>200 円 / AAAA</font>");
    tr.replace({{"AAAA", "1,000"}});
    EXPECT_EQ(field.htmlText(), "<font color='#FFFFFF'>1,000 円 / AAAA</font>");
    // A key that is not in the template brings the unfilled template back.
    tr.replace({{"ZZ", 5}});
    EXPECT_EQ(field.htmlText(), "<font color='#FFFFFF'>AAAA 円 / AAAA</font>");
    tr.replace({{"AAAA", 1.5}});
    EXPECT_EQ(field.htmlText(), "<font color='#FFFFFF'>1.5 円 / AAAA</font>");
}

}  // namespace
