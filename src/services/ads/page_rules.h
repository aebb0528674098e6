#pragma once
#include <string>
#include <string_view>

namespace rt {
struct WebNavigation;
}  // namespace rt

namespace zelko {

// What the ad pages share: the cache-defeating query and the judgement of a loaded page.

// The address with "&xram=" and a new random integer from 1 to 1000.
std::string withXram(const std::string& url);
// The address cut before its first "&xram=" when that stands after its first character.
std::string withoutXram(const std::string& location);

// An ad slot's page failed: an empty title, or "404", "Not" or "ページが" anywhere in it.
bool slotPageFailed(std::string_view title);
// An overlay's page failed: an empty title, or one of the words after the title's first
// character.
bool overlayPageFailed(std::string_view title);

// A navigation that goes ahead in a web view: anything but an http or https address is
// cancelled, never loaded.
void cancelUnlessWeb(rt::WebNavigation& nav);

// The runtime version number: the last "/" piece of the application descriptor's namespace,
// fraction dropped; 0 when there is none.
int airVersion(std::string_view descriptor);

}  // namespace zelko
