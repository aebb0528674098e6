#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// The boundary where the runtime calls game code: listeners, frame scripts, timers, tweens,
// pollers and HTTP completions. Whatever a handler throws stops there: it is traced as
// "Error: ..." and told to the watcher, and the runtime goes on.
void reportHandlerError(std::string_view what);

// Told of every error that reaches the boundary (tools that fail on them install one).
using HandlerErrorWatcher = std::function<void(std::string_view)>;
// Installs a watcher and returns the previous one; an empty one watches nothing.
HandlerErrorWatcher setHandlerErrorWatcher(HandlerErrorWatcher watcher);

// Runs a handler at the boundary; `what` names it when it throws something that is no exception.
template <class Handler>
void atBoundary(Handler&& handler, std::string_view what) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportHandlerError(e.what());
    } catch (...) {
        reportHandlerError("unknown exception in " + std::string(what));
    }
}

}  // namespace rt
