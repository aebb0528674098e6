#include <gtest/gtest.h>

#include "platform/events/event_dispatcher.h"

TEST(Dispatcher, Smoke) {
    rt::EventDispatcher d;
    int n = 0;
    auto s = d.listen("x", [&](rt::Event&) { ++n; });
    d.dispatch(rt::Event("x"));
    EXPECT_EQ(n, 1);
}
