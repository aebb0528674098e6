#pragma once
#include <functional>

#include "ui/dialogs/complete/rectangle_ad.h"

namespace zelko {

class Ad;

// The entry object's rectangle slot as the dialogs drive it, with the scene's answer whether
// web ads are ready.
class SceneRectangleAd final : public RectangleAd {
public:
    SceneRectangleAd(Ad& slot, std::function<bool()> sinsaCheck) : slot_(slot), sinsaCheck_(std::move(sinsaCheck)) {}

    void _reload() override;
    void _set_location(double x, double y, double width, double height) override;
    void _start() override;
    void _stop() override;
    bool sinsaCheck() const override { return sinsaCheck_(); }

private:
    Ad& slot_;
    std::function<bool()> sinsaCheck_;
};

}  // namespace zelko
