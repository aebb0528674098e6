/*
 * Fakes for the ad slots, the link filter and the two overlays, which show or load nothing and
 * only keep flags and log each command under the object's name. Both overlays delegate to one
 * shared state object that holds the container, its page and the log. Starting or closing an
 * overlay updates the page's flag and the container's position together, while stopping the page
 * alone leaves the container where it is.
 */
#pragma once
#include <memory>
#include <string>

#include "support/fakes/services/call_log.h"
#include "platform/display/container.h"
#include "services/ads/ad.h"
#include "services/ads/ad_ng.h"
#include "services/ads/appjisha.h"
#include "services/ads/zengamen.h"

namespace zelko::testing {

class FakeAd final : public Ad {
public:
    // The name is the prefix of each entry, so slots sharing one log stay distinguishable, as in
    // "fotter._start".
    FakeAd(CallLog& log, std::string name, std::string url) : log_(log), name(std::move(name)), url(std::move(url)) {}
    void _setDisplayFotter() override { log_.add(name + "._setDisplayFotter"); }
    void _start() override {
        started = true;
        log_.add(name + "._start");
    }
    void _stop() override {
        started = false;
        log_.add(name + "._stop");
    }
    // Suspension is tracked apart from started: a suspended slot still counts as started, and
    // _stop() does not clear the suspension.
    void _chudan() override {
        suspended = true;
        log_.add(name + "._chudan");
    }
    void _onActive() override {
        suspended = false;
        log_.add(name + "._onActive");
    }
    // No call here changes complete; it stays false until the test sets it.
    bool is_conmplete() const override { return complete; }

private:
    CallLog& log_;

public:
    std::string name, url;
    bool started = false, suspended = false, complete = false;
};

class FakeAdNG final : public AD_NG {
public:
    // Answers false for each link, whatever its text.
    bool isNgLink(const std::string&) const override { return false; }
};

// The page of an overlay: started by the overlay, stopped by the entry object.
class FakePage final : public OverlayPage {
public:
    FakePage(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    int32_t StartFlg() const override { return startFlg; }
    void _stop() override {
        // Clears the flag without moving the overlay's container, so a test can tell a page stop
        // from a close of the overlay.
        startFlg = 0;
        log_.add(name_ + ".page._stop");
    }
    void _deleteWebView() override { log_.add(name_ + ".page._deleteWebView"); }
    int32_t startFlg = 0;

private:
    CallLog& log_;
    std::string name_;
};

// What both overlays do: _start shows the page on the visible area, a close moves it away.
struct FakeOverlayState {
    // The page needs this->name because the parameter of the same name has already been moved
    // from. This relies on name being declared before page, as members are initialised in
    // declaration order.
    FakeOverlayState(CallLog& log, std::string name, const char* className) : log(log), name(std::move(name)), page(log, this->name) {
        view->setClassName(className);
        view->x = -3000;
    }
    void start() {
        page.startFlg = 1;
        view->x = 0;
        log.add(name + "._start");
    }
    void close(int32_t flag) {
        // Resets the page's flag directly rather than through its _stop(), so a close logs one
        // line, such as "zengamen.close 1", and no page stop.
        page.startFlg = 0;
        view->x = -3000;
        log.add(name + ".close " + std::to_string(flag));
    }
    CallLog& log;
    std::string name;
    FakePage page;
    std::shared_ptr<rt::Container> view = std::make_shared<rt::Container>();
};

class FakeZengamen final : public Zengamen {
public:
    explicit FakeZengamen(CallLog& log) : s(log, "zengamen", "Zengamen") {}
    rt::DisplayObject& view() override { return *s.view; }
    OverlayPage& adZengamen() override { return s.page; }
    void _start() override { s.start(); }
    // The entry reads "zengamen.close" plus the flag, not the method's own name; the other
    // overlay's call_stop() is logged in the same form.
    void call_zengamen_stop(int32_t flag) override { s.close(flag); }
    FakeOverlayState s;
};

class FakeAppjisha final : public Appjisha {
public:
    explicit FakeAppjisha(CallLog& log) : s(log, "appjisha", "Appjisha") {}
    rt::DisplayObject& view() override { return *s.view; }
    OverlayPage& adZengamen() override { return s.page; }
    void _start() override { s.start(); }
    void call_stop(int32_t flag) override { s.close(flag); }
    FakeOverlayState s;
};

}  // namespace zelko::testing
