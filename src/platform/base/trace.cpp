/*
 * Sends debug lines to one process-wide sink, or to stderr while that sink is empty, so an
 * installed sink replaces the stderr output.
 */
#include "platform/base/trace.h"

#include <cstdio>
#include <string>
#include <utility>

namespace rt {
namespace {
TraceSink& sink() {
    static TraceSink s;
    return s;
}
}  // namespace

void trace(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink s) {
    return std::exchange(sink(), std::move(s));
}

}  // namespace rt
