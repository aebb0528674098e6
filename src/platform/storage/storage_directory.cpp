/*
 * Picks the storage path from the environment, treating empty variables as unset and falling back
 * to the working folder without HOME; it creates no directory.
 */
#include "platform/storage/storage_directory.h"

#include <cstdlib>

namespace rt {

std::filesystem::path defaultStorageDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "zelko";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::absolute(home) : std::filesystem::current_path();
    return base / ".local" / "share" / "zelko";
}

}  // namespace rt
