#pragma once
#include <cstdint>
#include <string>

#include "services/app_server/server_address.h"

namespace zelko {

// The movie-address holder.
class MyMovie {
public:
    virtual ~MyMovie() = default;
    // "" until a reply has arrived.
    virtual const std::string& movie_url() const = 0;
    // GET "/api_v1/get_movie_urlstall.php?ram=<1..99999>&app_id=<appID>"; the reply's text
    // becomes the address; failures are ignored.
    virtual void _get_movie_url(const ServerAddress& domain, int32_t appID) = 0;
};

}  // namespace zelko
