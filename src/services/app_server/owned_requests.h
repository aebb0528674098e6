#pragma once
#include <set>
#include <string>

#include "services/app_server/app_server_client.h"

namespace zelko {

// The requests of one owner: each is closed when the owner goes, so no completion reaches a
// destroyed object.
class OwnedRequests {
public:
    explicit OwnedRequests(AppServerClient& server) : server_(server) {}
    ~OwnedRequests();
    OwnedRequests(const OwnedRequests&) = delete;
    OwnedRequests& operator=(const OwnedRequests&) = delete;

    void get(const std::string& url, double timeoutMs, AppServerClient::Done done);
    size_t open() const { return open_.size(); }

private:
    AppServerClient& server_;
    std::set<AppServerClient::RequestId> open_;
};

}  // namespace zelko
