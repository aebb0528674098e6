#include "platform/sdl/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/drawn_state.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/ttf_text_metrics.h"
#include "platform/sound/sound_system.h"

namespace rt::sdl {
namespace {

// Longest sleep: short while sounds play, so their completions are seen in time.
constexpr double kIdleWaitMs = 1000;
constexpr double kSoundWaitMs = 20;
// ... and while pollers (HTTP) wait on the outside, so their outcomes are not held up.
constexpr double kPollWaitMs = 10;
// Tweens between frames are stepped at least this often.
constexpr double kTweenStepMs = 1000.0 / 60;

std::runtime_error sdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Starts SDL video on the session's display. Without one SDL would fall back to an invisible
// offscreen window, so that counts as a failure; SDL_VIDEODRIVER, when set, is taken as it stands.
void openVideo() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const char* x11 = SDL_getenv("DISPLAY");
    if (!chosen && !wayland && !x11) throw std::runtime_error("no display found (DISPLAY and WAYLAND_DISPLAY are unset)");
    if (!chosen && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlFailure(std::string("cannot open the display ") + (chosen ? chosen : wayland ? wayland : x11));
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!chosen && driver != "x11" && driver != "wayland") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display found (SDL fell back to its \"" + driver + "\" video driver)");
    }
}

}  // namespace

DesktopApp::DesktopApp(Runtime& runtime, DesktopOptions options)
    : runtime_(runtime), options_(std::move(options)), input_(runtime) {
    openVideo();
    try {
        auto fonts = FontSet::japanese();
        TtfTextMetrics::installJapanese();

        // The stage at its own size, or smaller to fit the screen.
        const double sw = runtime_.stage().stageWidth, sh = runtime_.stage().stageHeight;
        double scale = 1;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            scale = std::min({1.0, 0.95 * usable.w / sw, 0.95 * usable.h / sh});
        const int w = std::max(1, static_cast<int>(std::lround(sw * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(sh * scale)));
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) throw sdlFailure("cannot create the window");
        target_ = SDL_CreateRenderer(window_, -1, 0);
        if (!target_) throw sdlFailure("cannot create a renderer for the window");
        renderer_ = std::make_unique<Renderer>(target_, std::move(fonts));
        int shownW = w, shownH = h;
        SDL_GetWindowSize(window_, &shownW, &shownH);
        input_.setWindowSize(shownW, shownH);
    } catch (...) {
        if (target_) SDL_DestroyRenderer(target_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

DesktopApp::~DesktopApp() {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopApp::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void DesktopApp::setIcon(const Image& icon) {
    auto pixels = const_cast<uint32_t*>(icon.pixels.data());  // SDL only reads them
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

int DesktopApp::run() {
    SDL_ShowWindow(window_);
    present(drawnState(runtime_.stage()));
    while (!runtime_.exitRequested() && !input_.closeRequested()) {
        wait();
        runtime_.pump();
        if (SoundSystem::exists()) SoundSystem::current().poll();
        const bool redraw = input_.takeRedraw();
        if (input_.minimised()) continue;
        // A still screen is not drawn again: only a change of what shows, or of the window.
        const uint64_t state = drawnState(runtime_.stage());
        if (redraw || state != drawn_) present(state);
    }
    return runtime_.exitCode();
}

void DesktopApp::wait() {
    const double now = runtime_.clock().nowMs();
    double due = now + ((SoundSystem::exists() && SoundSystem::current().playingCount() > 0) ? kSoundWaitMs : kIdleWaitMs);
    for (double t : {runtime_.nextFrameAt(), runtime_.timers().nextDue(), input_.nextDueMs()}) {
        if (t >= 0) due = std::min(due, t);
    }
    if (runtime_.tweens().anyPlaying()) due = std::min(due, now + kTweenStepMs);
    if (runtime_.pollersBusy()) due = std::min(due, now + kPollWaitMs);
    const int timeout = static_cast<int>(std::ceil(std::max(0.0, due - now)));

    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeout)) {
        do {
            input_.handle(e, runtime_.clock().nowMs());
        } while (SDL_PollEvent(&e));
    }
    input_.update(runtime_.clock().nowMs());
}

void DesktopApp::present(uint64_t state) {
    drawn_ = state;
    renderer_->drawFrame(runtime_.stage(), options_.background);
    SDL_RenderPresent(target_);
}

}  // namespace rt::sdl
