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
// traced; false when refused or when the opener failed at once.
bool openUrl(const std::string& url);

// Told of every accepted address that no browser showed: the opener failed at once (from
// inside openUrl), or the default opener's `xdg-open` ended with a failure (from
// pollOpeners). Returns the previous handler.
using OpenFailureHandler = std::function<void(const std::string& url)>;
OpenFailureHandler setOpenFailureHandler(OpenFailureHandler handler);
// Reaps the `xdg-open` runs that have ended and reports those that failed.
void pollOpeners();
// Whether an `xdg-open` run has not been seen to end yet.
bool openersRunning();

// What actually opens an accepted address. The default spawns `xdg-open`; tests install
// their own so that no browser ever starts. Returns the previous opener; an empty one
// restores the default.
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener setUrlOpener(UrlOpener opener);

// Starts a program found on PATH with this argument vector (no shell); returns its process
// id, or -1 when it could not be started. Children that have ended are reaped on later calls.
int spawnProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace rt
