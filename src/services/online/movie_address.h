#pragma once
#include "services/app_server/owned_requests.h"
#include "services/online/my_movie.h"

namespace zelko {

// The movie-address holder. A 2xx reply's text becomes the address; an error page or a lost
// request leaves it as it was, so the next entry into the game scene asks again.
class MovieAddress final : public MyMovie {
public:
    explicit MovieAddress(AppServerClient& server) : requests_(server) {}

    const std::string& movie_url() const override { return movie_url_; }
    void _get_movie_url(const ServerAddress& domain, int32_t appID) override;

private:
    std::string movie_url_;
    OwnedRequests requests_;
};

}  // namespace zelko
