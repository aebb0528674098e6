/*
 * Asks the app server for the movie address and keeps the reply's text; until then movie_url()
 * returns the former text.
 */
#include "services/online/movie_address.h"

#include "app/util/my_util.h"

namespace zelko {

void MovieAddress::_get_movie_url(const ServerAddress& domain, int32_t appID) {
    const std::string path = "/api_v1/get_movie_urlstall.php?ram=" + std::to_string(MyUtil::xGetRandom(1, 99999)) +
                             "&app_id=" + std::to_string(appID);
    requests_.get(domain.url(path), 0, [this](const HttpReply& reply) {
        if (reply.ok()) movie_url_ = reply.body;
    });
}

}  // namespace zelko
