#pragma once
#include <string>
#include <string_view>

namespace zelko {

// Where a server is reached: scheme and host (a port may follow the host). Settings, so that
// tests can point them at a local server.
struct ServerAddress {
    std::string scheme = "http";
    std::string host;

    // The address of a path ("/api_v1/review.php?app_id=86") on this server.
    std::string url(std::string_view pathAndQuery) const { return scheme + "://" + host + std::string(pathAndQuery); }
    bool operator==(const ServerAddress&) const = default;
};

}  // namespace zelko
