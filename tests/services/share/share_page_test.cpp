/*
 * Checks that a share text ends up percent-escaped in the in_msg parameter of the share page's
 * address. The fixture replaces the URL opener with one that records each address and returns a
 * result the test picks, so no browser starts; _tw() is then called and the recorded list compared
 * with the expected address.
 */
#include "services/share/share_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/browser/browser.h"

namespace zelko {
namespace {

const ServerAddress kServer{"http", "127.0.0.1:8931"};
const std::string kPage = "http://127.0.0.1:8931/api_v1/tw_common.php?in_msg=";
const std::string kLink = "\nアプリ：http://127.0.0.1:8931/vx-zelko\n\n\n";
// The escaped form of the dash, the name after it and kLink: a line feed becomes %0A and a colon
// %3A, while the slashes stay.
const std::string kEscapedTail =
    "%20-%20%E7%8D%84%E8%88%8E%E3%82%BC%E3%83%AB%E3%82%B3%0A%E3%82%A2%E3%83%97%E3%83%AA%EF%BC%9A"
    "http%3A//127.0.0.1%3A8931/vx-zelko%0A%0A%0A";

struct SharePageTest : ::testing::Test {
    std::vector<std::string> opened;
    bool opens = true;
    rt::UrlOpener previous = rt::setUrlOpener([this](const std::string& url) {
        opened.push_back(url);
        return opens;
    });
    // The opener captures this, so it has to be taken out before the fixture is gone.
    ~SharePageTest() override { rt::setUrlOpener(previous); }
};

// The share texts of the level-up and day result examples, escaped byte by byte: only the
// ASCII letters, digits and "@*_+-./" stay.
TEST_F(SharePageTest, TheTextGoesEscapedIntoTheSharePageAddress) {
    struct Case {
        const char* name;
        std::string text;
        std::string address;
    };
    const Case cases[] = {
        {"level 12, ranking 345",
         "刑務所レベル12になりました！\n現在の刑務所世界ランキング\u3000第345位 - 獄舎ゼルコ" + kLink,
         "%E5%88%91%E5%8B%99%E6%89%80%E3%83%AC%E3%83%99%E3%83%AB12%E3%81%AB%E3%81%AA%E3%82%8A%E3%81%BE%E3%81%97%E3%81%9F"
         "%EF%BC%81%0A%E7%8F%BE%E5%9C%A8%E3%81%AE%E5%88%91%E5%8B%99%E6%89%80%E4%B8%96%E7%95%8C%E3%83%A9%E3%83%B3%E3%82%AD"
         "%E3%83%B3%E3%82%B0%E3%80%80%E7%AC%AC345%E4%BD%8D" + kEscapedTail},
        {"a loss of 12,345", "今日の収支は-12,345円の赤字でした。 - 獄舎ゼルコ" + kLink,
         "%E4%BB%8A%E6%97%A5%E3%81%AE%E5%8F%8E%E6%94%AF%E3%81%AF-12%2C345%E5%86%86%E3%81%AE%E8%B5%A4%E5%AD%97%E3%81%A7"
         "%E3%81%97%E3%81%9F%E3%80%82" + kEscapedTail},
        {"a total of 0", "今日の収支は0円の黒字でした。 - 獄舎ゼルコ" + kLink,
         "%E4%BB%8A%E6%97%A5%E3%81%AE%E5%8F%8E%E6%94%AF%E3%81%AF0%E5%86%86%E3%81%AE%E9%BB%92%E5%AD%97%E3%81%A7%E3%81%97"
         "%E3%81%9F%E3%80%82" + kEscapedTail},
        {"the kept characters", "AZaz09@*_+-./", "AZaz09@*_+-./"},
        {"query characters cannot leave the message", "a&b=c?d#e%f~g'h", "a%26b%3Dc%3Fd%23e%25f%7Eg%27h"},
    };
    SharePage page(kServer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        page._tw(c.text);
        // Comparing the whole list also proves that one call opens one address, which is why
        // opened is cleared for each case.
        EXPECT_EQ(opened, std::vector<std::string>{kPage + c.address});
    }
}

// A false result from the opener neither throws nor leads to a second try.
TEST_F(SharePageTest, ABrowserThatDoesNotOpenIsIgnored) {
    opens = false;
    SharePage page(kServer);
    EXPECT_NO_THROW(page._tw("今日"));
    EXPECT_EQ(opened, std::vector<std::string>{kPage + "%E4%BB%8A%E6%97%A5"});
}

}  // namespace
}  // namespace zelko
