/*
 * Checks what one dispatch promises: the order of calls, which changes to the listener list take
 * effect midway, and what happens when a listener throws or an owner or the dispatcher itself goes
 * away. Listeners append marks to a string or bump counters captured by reference, and the
 * expectations read these once dispatch() has returned, so the tests rely on dispatch being
 * synchronous.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/events/event_dispatcher.h"

namespace {

using rt::Event;
using rt::EventDispatcher;
using rt::Subscription;

TEST(Dispatcher, PriorityThenRegistrationOrder) {
    EventDispatcher d;
    std::string order;
    std::vector<Subscription> subs;
    subs.push_back(d.listen("x", [&](Event&) { order += "a"; }, 0));
    subs.push_back(d.listen("x", [&](Event&) { order += "b"; }, -5));
    subs.push_back(d.listen("x", [&](Event&) { order += "c"; }, 99));
    subs.push_back(d.listen("x", [&](Event&) { order += "d"; }, 0));
    subs.push_back(d.listen("x", [&](Event&) { order += "e"; }, 999999));
    subs.push_back(d.listen("y", [&](Event&) { order += "!"; }, 0));
    // Higher numbers go first: e (999999), c (99), then a and d, which tie at 0 and keep their
    // registration order, then b (-5). The listener on "y" stays out.
    d.dispatch(Event("x"));
    EXPECT_EQ(order, "ecadb");
}

TEST(Dispatcher, DispatchRunsOverASnapshot) {
    EventDispatcher d;
    std::string order;
    Subscription added, second;
    auto first = d.listen("x", [&](Event&) {
        order += "1";
        second.remove();  // removed during dispatch: still called this time
        // Without the active() check the second dispatch would register yet another listener.
        if (!added.active()) added = d.listen("x", [&](Event&) { order += "+"; });
    });
    second = d.listen("x", [&](Event&) { order += "2"; });
    d.dispatch(Event("x"));
    EXPECT_EQ(order, "12");  // the listener added meanwhile waits for the next dispatch
    order.clear();
    d.dispatch(Event("x"));
    EXPECT_EQ(order, "1+");
}

TEST(Dispatcher, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    EventDispatcher d;
    std::string order;
    struct Owner {
        Subscription sub;
    };
    auto owner = std::make_unique<Owner>();
    auto killer = d.listen("x", [&](Event&) {
        order += "k";
        // Unlike remove() in the test above, which leaves the running snapshot alone, destroying
        // the subscription silences the listener at once.
        owner.reset();  // destroys the subscription mid-dispatch
    }, 10);
    owner->sub = d.listen("x", [&](Event&) { order += "dead"; });
    d.dispatch(Event("x"));
    EXPECT_EQ(order, "k");

    auto weakOwner = std::make_shared<int>(1);
    // Tied to its owner by the weak pointer: "w" is logged once, for the dispatch before the
    // reset.
    d.listen("y", std::weak_ptr<const void>(weakOwner), [&](Event&) { order += "w"; });
    d.dispatch(Event("y"));
    weakOwner.reset();
    d.dispatch(Event("y"));
    EXPECT_EQ(order, "kw");
    EXPECT_FALSE(d.hasListener("y"));
}

TEST(Dispatcher, AnErrorInAListenerIsTracedAndDispatchGoesOn) {
    EventDispatcher d;
    std::vector<std::string> lines;
    auto old = rt::setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
    int after = 0;
    auto a = d.listen("x", [](Event&) { throw rt::GameError("isNAN"); }, 1);
    auto b = d.listen("x", [&](Event&) { ++after; });
    d.dispatch(Event("x"));
    // Restored before the checks, because the sink writes to a local vector.
    rt::setTraceSink(old);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("isNAN"), std::string::npos);
}

TEST(Dispatcher, DispatcherDestroyedInsideItsOwnDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    int later = 0;
    auto a = d->listen("x", [&](Event&) { d.reset(); }, 1);
    auto b = d->listen("x", [&](Event&) { ++later; });
    d->dispatch(Event("x"));
    EXPECT_EQ(later, 0);
    // Both subscriptions outlive the dispatcher, so active() and their destructors must work
    // without it.
    EXPECT_FALSE(a.active());
}

}  // namespace
