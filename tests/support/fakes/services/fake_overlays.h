#pragma once
#include <memory>

#include "support/fakes/services/call_log.h"
#include "platform/assets/asset_library.h"
#include "platform/display/clip.h"
#include "services/ads/inter_ad_mc.h"
#include "services/ads/inter_load_mc.h"

namespace zelko::testing {

// The save overlay over its editor clip, whose children the entry object drives; it logs its
// openings and silent closes and never hands back.
class FakeInterAdMC final : public InterAdMC {
public:
    explicit FakeInterAdMC(CallLog& log) : log_(log) {
        view_->visible = false;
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
    std::shared_ptr<rt::Clip> view_ = rt::AssetLibrary::instance().createClip("InterAdMC");
    CallLog& log_;
};

// The transition over its editor clip, without the frame scripts of the real one: it never
// removes itself.
class FakeInterLoadMC final : public InterLoadMC {
public:
    rt::Clip& view() override { return *view_; }

private:
    std::shared_ptr<rt::Clip> view_ = rt::AssetLibrary::instance().createClip("InterLoadMC");
};

}  // namespace zelko::testing
