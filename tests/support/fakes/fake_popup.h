#pragma once
#include <string>

#include "scene/popup/i_thread_object.h"
#include "scene/popup/thread_capture.h"
#include "support/fakes/services/call_log.h"

namespace zelko::testing {

// The popup protocol for a fake of any popup interface: `run` shows it, `finalize` hides it
// and hands back to its holder once, `shutdown` hides it silently; each call is logged as
// "<name>.<operation>".
template <class Base>
class FakePopup : public Base {
public:
    FakePopup(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    void run() override {
        this->visible = true;
        open = true;
        note("run");
    }
    void finalize() override {
        this->visible = false;
        const bool wasOpen = open;
        open = false;
        note("finalize");
        if (wasOpen && this->_myCapture) this->_myCapture->threadEnd();
    }
    void shutdown() override {
        this->visible = false;
        open = false;
        note("shutdown");
    }
    void ad_reload() override { note("ad_reload"); }
    void _remove() override { note("_remove"); }

    bool open = false;
    ThreadCapture* holder() const { return this->_myCapture; }

protected:
    void note(const std::string& op) { log_.add(name_ + "." + op); }
    CallLog& log_;
    std::string name_;
};

}  // namespace zelko::testing
