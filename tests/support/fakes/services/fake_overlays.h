#pragma once
#include <memory>

#include "support/fakes/services/call_log.h"
#include "platform/display/clip.h"
#include "services/ads/inter_ad_mc.h"
#include "services/ads/inter_load_mc.h"

namespace zelko::testing {

// The save overlay with the children the entry object drives.
class FakeInterAdMC final : public InterAdMC {
public:
    explicit FakeInterAdMC(CallLog& log) : log_(log) {
        view_->setClassName("InterAdMC");
        view_->visible = false;
        for (const char* design : {"_fukkiDesign", "_saveDesign"}) {
            auto d = std::make_shared<rt::Clip>();
            d->name = design;
            auto navi = std::make_shared<rt::Clip>();
            navi->name = "_navi";
            d->addChild(navi);
            view_->addChild(d);
        }
    }
    rt::Clip& view() override { return *view_; }
    bool _start() override {
        log_.add("interAdMC._start");
        if (open) return false;
        open = true;
        view_->visible = true;
        return true;
    }
    bool isOpen() const override { return open; }
    void closeSilently() override {
        open = false;
        view_->visible = false;
        log_.add("interAdMC.closeSilently");
    }
    rt::Clip* navi(const char* design) { return view_->findAs<rt::Clip>(std::string(design) + "._navi"); }
    bool open = false;

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
    CallLog& log_;
};

class FakeInterLoadMC final : public InterLoadMC {
public:
    rt::Clip& view() override { return *view_; }

private:
    std::shared_ptr<rt::Clip> view_ = std::make_shared<rt::Clip>();
};

}  // namespace zelko::testing
