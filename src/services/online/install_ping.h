#pragma once
#include "services/app_server/owned_requests.h"
#include "services/online/my_db.h"

namespace zelko {

// The install ping. No time-out beyond the transport's and no retry of its own: the entry
// object sends it again at the next title while `install` is 0. Only a 2xx reply records it; an error page is no proof
// that the server counted the install.
class InstallPing final : public MyDB {
public:
    explicit InstallPing(AppServerClient& server) : requests_(server) {}

    void _install(const ServerAddress& domain, const std::string& appName, MyFileObject& store, int32_t os) override;

private:
    OwnedRequests requests_;
};

}  // namespace zelko
