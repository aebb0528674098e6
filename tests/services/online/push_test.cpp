/*
 * Checks how a push environment is read from an application descriptor and how a registration acts
 * on it. The fixture builds a PushRegistration over a store, an HTTP client and a clock, and gives
 * it a factory for a fake notifier. A _regist() call subscribes through that notifier, which
 * leaves the token handler in the fixture; the test then plays the platform by passing the handler
 * a token and answering the request that follows. create() has to come before push is used, and
 * _regist() before handToken is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/trace.h"
#include "services/app_server/service_fixture.h"
#include "services/online/push_environment.h"
#include "services/online/push_registration.h"

namespace zelko::testing {
namespace {

struct EnvironmentCase {
    const char* name;
    std::string descriptor;
    std::string environment;
};

// Removal works once per environment, as the cases show together: one commented development and
// one commented production both go and leave nothing, but of two commented productions the second
// stays and is still found. An empty result means no environment.
TEST(PushEnvironment, TheDescriptorNamesTheEnvironmentOnceCommentsAndSpacesAreGone) {
    const std::vector<EnvironmentCase> cases = {
        {"production", "<key>aps-environment</key><string>production</string>", "production"},
        {"development", "<key>aps-environment</key><string>development</string>", "development"},
        {"commented production, real development",
         "<!-- <string>production</string> -->\n<string>development</string>", "development"},
        {"commented development, real production",
         "<!--<string>development</string>--><string>production</string>", "production"},
        {"both commented", "<!--<string>development</string>--><!--<string>production</string>-->", ""},
        {"only the first comment is removed",
         "<!--<string>production</string>--><!--<string>production</string>-->", "production"},
        {"both present: production wins", "<string>development</string><string>production</string>", "production"},
        {"spaces, tabs, line ends and ideographic spaces inside",
         "<string>\t pro\r\nduc\xE3\x80\x80tion </string>", "production"},
        {"neither", "<string>staging</string>", ""},
        {"the desktop's descriptor", rt::Device{}.descriptor, ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pushEnvironment(c.descriptor), c.environment) << c.name;
}

// A scripted notifier: says whether styles are supported and keeps the token handlers.
struct FakeNotifier final : RemoteNotifier {
    bool styles = true;
    // Both pointers lead to fields of the fixture, since the test never holds the notifier that
    // the factory hands over.
    int* subscriptions;
    TokenHandler* handler;
    FakeNotifier(int* subscriptions, TokenHandler* handler) : subscriptions(subscriptions), handler(handler) {}
    bool supportsNotifications() const override { return styles; }
    void subscribe(TokenHandler onToken) override {
        ++*subscriptions;
        *handler = std::move(onToken);
    }
};

const std::string kDevelopment = "<application><string>development</string></application>";
// The space, plus, slash and equals signs would change the query if sent raw, so this token shows
// whether it is escaped.
const std::string kToken = "a1b2 c3+d4/==";

struct PushTest : ::testing::Test, ServiceFixture {
    int made = 0;
    int subscriptions = 0;
    bool styles = true;
    RemoteNotifier::TokenHandler handToken;
    // Declared last so that it is destroyed first, while subscriptions and handToken, which the
    // notifier points to, still exist.
    std::unique_ptr<PushRegistration> push;

    PushRegistration& create(const std::string& descriptor = kDevelopment) {
        push = std::make_unique<PushRegistration>("vx-zelko", "1", ServerAddress{"http", "push.example:81"}, store(),
                                                  client, runtime.clock(), descriptor, [this] {
                                                      ++made;
                                                      auto n = std::make_unique<FakeNotifier>(&subscriptions, &handToken);
                                                      // styles is read when the factory runs, so a test
                                                      // sets it before create().
                                                      n->styles = styles;
                                                      return n;
                                                  });
        return *push;
    }
    double storedOnDisk(const char* key) {
        restart();
        return stored(key);
    }
};

TEST_F(PushTest, WithoutAnEnvironmentNothingIsMadeAndRegistrationIsInert) {
    create("<string>staging</string>");
    EXPECT_TRUE(push->inert());
    EXPECT_EQ(made, 0);
    push->_regist();
    EXPECT_EQ(subscriptions, 0);
    EXPECT_EQ(push->regDate(), 0);
}

TEST_F(PushTest, ASecondRegistrationWithinSixtySecondsIsIgnored) {
    create();
    EXPECT_EQ(push->apn_div(), "development");
    push->_regist();
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(push->regDate(), runtime.clock().unixMs() / 1000);
    runtime.advanceMs(30'000);
    push->_regist();
    EXPECT_EQ(subscriptions, 1);
    // The ignored call at 30 seconds does not restart the wait: the next one comes 30 seconds
    // after it but exactly 60 after the first, and passes.
    runtime.advanceMs(30'000);
    push->_regist();
    EXPECT_EQ(subscriptions, 2) << "60 seconds after the first it subscribes again";
}

TEST_F(PushTest, WithoutASupportedStyleNothingIsSubscribed) {
    styles = false;
    create();
    push->_regist();
    EXPECT_EQ(subscriptions, 0);
    EXPECT_GT(push->regDate(), 0) << "the call still counts for the 60 seconds";
}

struct AnswerCase {
    const char* name;
    rt::HttpResult result;
    bool complete;
};

TEST_F(PushTest, ATokenIsStoredAndRegisteredAndOnly200CompletesIt) {
    const std::vector<AnswerCase> cases = {
        {"200", rt::HttpResult::completed(200, ""), true},
        {"201", rt::HttpResult::completed(201, ""), false},
        {"500", rt::HttpResult::completed(500, "error"), false},
        {"I/O error", rt::HttpResult::ioError("refused"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old registration goes before the restart and the store is emptied, so a pushComp
        // left by the 200 case cannot make a later case look complete.
        push.reset();
        restart();
        store().data.clear();
        store().flush();
        create();
        push->_regist();
        ASSERT_TRUE(handToken);
        const size_t before = http.sent().size();
        handToken(kToken);
        EXPECT_EQ(stored("pushYes"), 1);
        ASSERT_EQ(http.sent().size(), before + 1);
        EXPECT_EQ(lastUrl(),
                  "http://push.example:81/APN/regist.php?registration_id=a1b2%20c3%2Bd4%2F%3D%3D"
                  "&app_id=vx-zelko&client_id=1&apn_div=development");
        answerLast(c.result);
        // Without a 200 the key is absent rather than 0; reading it after the restart then gives
        // 0.
        EXPECT_EQ(store().data.contains("pushComp"), c.complete);
        push.reset();
        EXPECT_EQ(storedOnDisk("pushYes"), 1);
        EXPECT_EQ(storedOnDisk("pushComp"), c.complete ? 1 : 0);
    }
}

TEST_F(PushTest, NeitherTheTokenNorTheRegistrationAddressIsTraced) {
    std::vector<std::string> lines;
    auto previous = rt::setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
    create();
    push->_regist();
    handToken(kToken);
    answerLast(rt::HttpResult::ioError("connection refused"));
    handToken(kToken);
    // The error body repeats the token, so tracing the body of a failed answer would fail the
    // test.
    answerLast(rt::HttpResult::completed(500, kToken));
    // The sink writes into the local lines, so the former one has to be back before the test
    // returns.
    rt::setTraceSink(previous);
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("a1b2"), std::string::npos) << l;
        EXPECT_EQ(l.find("regist.php"), std::string::npos) << l;
    }
}

}  // namespace
}  // namespace zelko::testing
