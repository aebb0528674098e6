#pragma once
#include <memory>
#include <optional>

#include "data/store/stage_top.h"
#include "platform/display/clip.h"
#include "platform/storage/storage_error.h"
#include "platform/time/timers.h"

namespace zelko {

// The notice that a save reached no copy: the art `MFO_SAVE_NOTICE`, named "save_notice", on
// top of the stage for kShowMs, at the frame whose words name the cause. It takes no touch, so
// play goes on under it.
class SaveNotice {
public:
    static constexpr double kShowMs = 6000;

    explicit SaveNotice(rt::StorageCause cause);
    ~SaveNotice();
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

    // Null when the art could not be made (traced).
    rt::Clip* art() const { return art_.get(); }
    bool showing() const { return top_.has_value(); }

private:
    std::shared_ptr<rt::Clip> art_;
    std::optional<StageTop> top_;
    rt::Timers::Id hide_ = 0;
};

}  // namespace zelko
