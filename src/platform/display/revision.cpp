/*
 * Hands out numbers from one atomic counter, starting at 1.
 */
#include "platform/display/revision.h"

#include <atomic>

namespace rt {

uint64_t nextRevision() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace rt
