#pragma once
#include <string>

#include "support/fakes/services/call_log.h"
#include "services/online/my_db.h"
#include "services/online/my_movie.h"
#include "services/online/my_tweet.h"
#include "services/online/qm_push_ios.h"

namespace zelko::testing {

class FakeMyDB final : public MyDB {
public:
    explicit FakeMyDB(CallLog& log) : log_(log) {}
    void _install(const ServerAddress& d, const std::string& appName, MyFileObject& store, int32_t os) override {
        domain = d;
        this->appName = appName;
        // Keeps the address only, so the store must still exist when a test reads through it; the
        // pointer is null until the first install.
        this->store = &store;
        log_.add("db._install " + std::to_string(os));
    }
    ServerAddress domain;
    std::string appName;
    MyFileObject* store = nullptr;

private:
    CallLog& log_;
};

class FakePush final : public QmPushIOS {
public:
    explicit FakePush(CallLog& log) : log_(log) {}
    void _regist() override { log_.add("push._regist"); }

private:
    CallLog& log_;
};

class FakeTweet final : public MyTweet {
public:
    // Goes to its own list instead of the call log, so texts keep their order among themselves but
    // not relative to other calls.
    void _tw(const std::string& text) override { shared.push_back(text); }
    std::vector<std::string> shared;
};

class FakeMovie final : public MyMovie {
public:
    explicit FakeMovie(CallLog& log) : log_(log) {}
    const std::string& movie_url() const override { return url; }
    // Only logs the request; url does not change, so movie_url() returns an empty string until the
    // test fills it in.
    void _get_movie_url(const ServerAddress&, int32_t appID) override { log_.add("movie._get_movie_url " + std::to_string(appID)); }
    std::string url;

private:
    CallLog& log_;
};

}  // namespace zelko::testing
