/*
 * Traces an error text and then hands it to the one watcher shared by the process, if set; setting
 * a watcher returns the previous one.
 */
#include "platform/base/handler_errors.h"

#include <utility>

#include "platform/base/trace.h"

namespace rt {
namespace {
HandlerErrorWatcher& watcher() {
    static HandlerErrorWatcher w;
    return w;
}
}  // namespace

void reportHandlerError(std::string_view what) {
    trace("Error: " + std::string(what));
    if (watcher()) watcher()(what);
}

HandlerErrorWatcher setHandlerErrorWatcher(HandlerErrorWatcher w) { return std::exchange(watcher(), std::move(w)); }

}  // namespace rt
