/*
 * Builds rank-up clips that play up to a fixed frame, then retire themselves and report to their
 * host.
 */
#include "field/objects/rank_up_clip.h"

#include <string>

#include "field/objects/inputless_clip.h"
#include "platform/base/game_error.h"
#include "platform/base/trace.h"
#include "platform/display/clip.h"

namespace zelko {

namespace {
constexpr int kLastFrame = 20;
}  // namespace

std::shared_ptr<rt::Clip> makeRankUpClip(std::string_view linkage, RankUpHost& parent) {
    auto clip = inputlessClip(linkage);
    rt::Clip* self = clip.get();
    // The script keeps this plain pointer, so the host must still exist when the frame is reached.
    RankUpHost* host = &parent;
    clip->addFrameScript(kLastFrame, [self, host] {
        // Stopping and hiding come first, so the clip is finished even if the host throws. Errors
        // other than GameError are not caught here.
        self->stop();
        self->visible = false;
        try {
            host->rankupMC_end();
        } catch (const rt::GameError& e) {
            rt::trace(std::string("rank-up clip: the end of the rank-up failed: ") + e.what());
        }
    });
    return clip;
}

}  // namespace zelko
