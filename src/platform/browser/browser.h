#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Whether an address may be handed to the system browser: http or https (any letter case),
// a host part, and no spaces or control characters.
bool isWebUrl(std::string_view url);

// Opens a web address in the system browser. Anything but http or https is refused and
// traced; false when refused or when the opener failed.
bool openUrl(const std::string& url);

// What actually opens an accepted address. The default spawns `xdg-open`; tests install
// their own so that no browser ever starts. Returns the previous opener; an empty one
// restores the default.
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener setUrlOpener(UrlOpener opener);

// Starts a program found on PATH with this argument vector (no shell); returns its process
// id, or -1 when it could not be started. Children that have ended are reaped on later calls.
int spawnProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace rt
