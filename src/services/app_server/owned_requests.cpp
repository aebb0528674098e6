#include "services/app_server/owned_requests.h"

#include <memory>
#include <utility>

namespace zelko {

OwnedRequests::~OwnedRequests() {
    for (auto id : open_) server_.cancel(id);
}

void OwnedRequests::get(const std::string& url, double timeoutMs, AppServerClient::Done done) {
    // The id is known only on return; the completion always comes later.
    auto id = std::make_shared<AppServerClient::RequestId>(0);
    *id = server_.get(url, timeoutMs, [this, id, done = std::move(done)](const HttpReply& reply) {
        open_.erase(*id);
        done(reply);
    });
    open_.insert(*id);
}

}  // namespace zelko
