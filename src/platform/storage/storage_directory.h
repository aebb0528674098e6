#pragma once
#include <filesystem>

namespace rt {

// The application storage directory: $XDG_DATA_HOME/zelko when that is set to an absolute
// path, else ~/.local/share/zelko. Storages take their directory as an argument, so tests
// point them at a temporary one.
std::filesystem::path defaultStorageDirectory();

}  // namespace rt
