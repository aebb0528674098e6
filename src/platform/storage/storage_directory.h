#pragma once
#include <filesystem>

namespace rt {

// The application storage directory, always absolute: $XDG_DATA_HOME/zelko when that is set
// to an absolute path (a relative one is ignored, as the XDG rules say), else
// ~/.local/share/zelko with a relative $HOME taken from the working folder. Storages take
// their directory as an argument, so tests point them at a temporary one.
std::filesystem::path defaultStorageDirectory();

}  // namespace rt
