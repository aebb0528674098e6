#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/desktop_input.h"

struct SDL_Window;
struct SDL_Renderer;

namespace rt {
class Runtime;
}

namespace rt::sdl {

class Renderer;
struct Image;

struct DesktopOptions {
    std::string title = "zelko";
    uint32_t background = 0xFFFFFF;  // the stage's colour; the bars are black
};

// The desktop program's window and main loop around a runtime on the system clock. The window
// is resizable and letterboxes the stage; input goes through DesktopInput. Creating it also
// installs the font's text metrics, so make it before any text is laid out.
class DesktopApp {
public:
    // Throws std::runtime_error with one line saying what failed (no display, no window, no font).
    explicit DesktopApp(Runtime& runtime, DesktopOptions options = {});
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // The window's title and icon. The window shows once run() starts, so set them before.
    void setTitle(const std::string& title);
    void setIcon(const Image& icon);

    // Pumps the runtime and draws a frame whenever what shows has changed (drawnState) or the
    // window needs it, sleeping in between until an event, a frame or a timer is due. Returns
    // the exit code once the application asked to exit or the window was closed.
    int run();

private:
    void wait();
    // Draws the stage, whose drawnState is `state`, and shows it.
    void present(uint64_t state);

    Runtime& runtime_;
    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DesktopInput input_;
    uint64_t drawn_ = 0;  // drawnState of the frame drawn last
};

}  // namespace rt::sdl
