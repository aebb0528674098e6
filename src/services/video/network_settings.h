#pragma once
#include <string>

namespace zelko {

// What the server gives one video network for the running platform: for each ad kind its key
// (maio's media id, nend's API key, AdMob's app id), its zone (zone id, spot id, ad unit id)
// and its share in whole percent, all as the server's texts ("" when missing), and the
// child-directed value that is the same for every network.
struct NetworkSettings {
    std::string key, zone, share;
    std::string key_inter, zone_inter, share_inter;
    std::string chd;
    bool operator==(const NetworkSettings&) const = default;
};

// The receiver of the settings: the video-ad manager creates its networks from them. Each is
// called at most once per reply, in the order maio, nend, AdMob; a network already created
// ignores a second call.
class VideoNetworks {
public:
    virtual ~VideoNetworks() = default;
    virtual void createMaio(const NetworkSettings& s) = 0;
    virtual void createNend(const NetworkSettings& s) = 0;
    virtual void createAdmob(const NetworkSettings& s) = 0;
};

}  // namespace zelko
