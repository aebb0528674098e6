#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/app_server/server_address.h"
#include "services/video/network_settings.h"

namespace rt {
struct Device;
}

namespace zelko {

// The video-ad settings of one reply, for the platform that asked.
struct VideoSettings {
    NetworkSettings maio, nend, admob;
    bool operator==(const VideoSettings&) const = default;
};

// The platform number the server is asked with: 3 an iPad, 2 any other iOS device, 1 Android
// (or a Linux manufacturer), 4 anything else.
int32_t videoPlatformNumber(const rt::Device& device);
inline bool isIOSPlatform(int32_t os) { return os == 2 || os == 3; }

// False on Windows, where the request is sent but no network is created.
bool videoNetworksSupported(const rt::Device& device);

// The settings address without its cache-busting value; each attempt appends "&xram=" and
// a new draw from 1 to 1000.
std::string videoSettingsUrl(const ServerAddress& domain, int32_t appID, int32_t os);

// Reads a settings reply for iOS (the "_ios" keys) or any other platform (the "_and" keys).
// Off a Japanese device, a kind for which AdMob's share reads as a number of 0 or more ("" is
// 0) leaves maio's and nend's keys of that kind empty. A missing key or "undefined" is "".
// An empty reply (nothing but spaces and line ends) gives nullopt; a reply that is not
// name=value pairs raises rt::GameError.
std::optional<VideoSettings> readVideoSettings(std::string_view reply, bool ios, bool japanese);

}  // namespace zelko
