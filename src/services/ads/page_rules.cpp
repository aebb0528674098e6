/*
 * Holds the stateless text rules the ad pages work by: building and stripping the random query,
 * judging titles, filtering navigations and reading a version out of the descriptor.
 */
#include "services/ads/page_rules.h"

#include <charconv>
#include <cmath>

#include "app/util/my_util.h"
#include "platform/browser/browser.h"
#include "platform/webview/web_view.h"

namespace zelko {

namespace {
constexpr std::string_view kFailWords[] = {"404", "Not", "ページが"};

bool failedFrom(std::string_view title, size_t from) {
    if (title.empty()) return true;
    for (std::string_view w : kFailWords)
        if (title.find(w, from) != std::string_view::npos) return true;
    return false;
}
}  // namespace

std::string withXram(const std::string& url) { return url + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000)); }

std::string withoutXram(const std::string& location) {
    size_t at = location.find("&xram=");
    return at != std::string::npos && at > 0 ? location.substr(0, at) : location;
}

bool slotPageFailed(std::string_view title) { return failedFrom(title, 0); }

// The search starts at index 1, so "404 Not Found" fails through "Not" at index 4, not through
// "404" at index 0.
bool overlayPageFailed(std::string_view title) { return failedFrom(title, 1); }

void cancelUnlessWeb(rt::WebNavigation& nav) {
    if (!rt::isWebUrl(nav.target)) nav.cancel();
}

int airVersion(std::string_view descriptor) {
    size_t tag = descriptor.find("<application");
    if (tag == std::string_view::npos) return 0;
    size_t end = descriptor.find('>', tag);
    // Cutting at the tag's end keeps a namespace declared by a later element from being taken for
    // the application's.
    std::string_view head = descriptor.substr(tag, end == std::string_view::npos ? std::string_view::npos : end - tag);
    size_t attr = head.find("xmlns=\"");
    if (attr == std::string_view::npos) return 0;
    attr += 7;
    size_t close = head.find('"', attr);
    if (close == std::string_view::npos) return 0;
    std::string_view ns = head.substr(attr, close - attr);
    // A namespace ending in "/32.1" leaves "32.1", which becomes 32; without a slash the whole
    // namespace is tried.
    std::string_view last = ns.substr(ns.rfind('/') == std::string_view::npos ? 0 : ns.rfind('/') + 1);
    double v = 0;
    auto [ptr, ec] = std::from_chars(last.data(), last.data() + last.size(), v);
    // The whole piece must be a number, so "32x" gives 0, and the 2e9 bound keeps the cast within
    // a 32-bit int.
    if (ec != std::errc() || ptr != last.data() + last.size() || !std::isfinite(v) || std::fabs(v) > 2e9) return 0;
    return static_cast<int>(std::trunc(v));
}

}  // namespace zelko
