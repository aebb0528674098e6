/*
 * Builds the settings request and turns its reply into one settings record per network. The reply
 * is split into name=value pairs, adjusted for devices outside Japan, and then read by composed
 * key names. Emptying a key in that middle step is what switches a network off for one ad kind, so
 * it has to come before the records are built.
 */
#include "services/video/video_settings.h"

#include <map>

#include "app/util/my_util.h"
#include "platform/base/game_error.h"
#include "platform/net/url_text.h"
#include "platform/runtime/device.h"
#include "services/video/share_text.h"

namespace zelko {

namespace {

using Reply = std::map<std::string, std::string>;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The reply's value, or "" when the key is missing or the server wrote "undefined".
std::string value(const Reply& reply, const std::string& key) {
    auto it = reply.find(key);
    // Treating "undefined" as empty keeps it from passing for a real key, since the mediator tests
    // keys only for emptiness.
    if (it == reply.end() || it->second == "undefined") return "";
    return it->second;
}

// True when the key holds a number of 0 or more; an empty text counts as 0, a missing key or
// a text that is no number does not pass.
bool isZeroOrMore(const Reply& reply, const std::string& key) {
    // Looks at the raw text, not value(), because a missing share must fail here while an empty
    // one passes as 0. The word "undefined" fails as well, being no number.
    auto it = reply.find(key);
    if (it == reply.end()) return false;
    const std::optional<double> n = shareNumber(it->second);
    return n && *n >= 0;
}

NetworkSettings network(const Reply& reply, const std::string& name, const std::string& platform) {
    // Joins the parts into the reply's key: "maio", "_key_", "ios" and "_inter" give
    // "maio_key_ios_inter".
    auto v = [&](const char* part, const char* kind) { return value(reply, name + part + platform + kind); };
    // Filled by position, so the order must match the fields of NetworkSettings: key, zone and
    // share, the same three for interstitials, then chd.
    return {v("_key_", ""),       v("_zone_", ""),       v("_per_", ""),
            v("_key_", "_inter"), v("_zone_", "_inter"), v("_per_", "_inter"),
            value(reply, "chd")};
}

}  // namespace

int32_t videoPlatformNumber(const rt::Device& device) {
    // The iPad test only counts under an iOS manufacturer.
    if (contains(device.manufacturer, "iOS")) return contains(device.os, "iPad") ? 3 : 2;
    if (contains(device.manufacturer, "Android") || contains(device.manufacturer, "Linux")) return 1;
    return 4;
}

bool videoNetworksSupported(const rt::Device& device) { return !contains(device.os, "Windows"); }

std::string videoSettingsUrl(const ServerAddress& domain, int32_t appID, int32_t os) {
    // App 7 on an iPad asks with "?app_id=7&os=3".
    return domain.url("/api_v1/get_reword_ver2.php?app_id=" + std::to_string(appID) + "&os=" + std::to_string(os));
}

std::optional<VideoSettings> readVideoSettings(std::string_view reply, bool ios, bool japanese) {
    const std::string text = MyUtil::trim(reply);
    // An empty reply is a valid answer meaning no settings, so the caller stops fetching; the
    // exception below makes it retry.
    if (text.empty()) return std::nullopt;
    std::optional<Reply> pairs = rt::parseUrlVariables(text);
    if (!pairs) throw rt::GameError("video settings: the reply is not name=value pairs");
    const std::string platform = ios ? "ios" : "and";
    if (!japanese) {
        // Each kind is judged alone. On Android, admob_per_and=0 empties nend_key_and and
        // maio_key_and, while a missing admob_per_and_inter leaves the interstitial keys as they
        // came.
        for (const std::string kind : {"", "_inter"}) {
            if (!isZeroOrMore(*pairs, "admob_per_" + platform + kind)) continue;
            (*pairs)["nend_key_" + platform + kind] = "";
            (*pairs)["maio_key_" + platform + kind] = "";
        }
    }
    return VideoSettings{network(*pairs, "maio", platform), network(*pairs, "nend", platform),
                         network(*pairs, "admob", platform)};
}

}  // namespace zelko
