#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/time/clock.h"
#include "services/app_server/owned_requests.h"
#include "services/app_server/server_address.h"
#include "services/online/qm_push_ios.h"
#include "services/online/remote_notifier.h"

namespace zelko {

class MyFileObject;

// Push registration: subscribes to remote notifications and hands each token to the push
// server's "/APN/regist.php". `pushYes` records that a token came, `pushComp` that the server
// answered 200. Without a push environment in the descriptor it stays inert. The token and the
// registration address are never traced.
class PushRegistration final : public QmPushIOS {
public:
    using NotifierMaker = std::function<std::unique_ptr<RemoteNotifier>()>;
    static constexpr int64_t kReregisterSec = 60;

    PushRegistration(std::string app_id, std::string client_id, ServerAddress domain, MyFileObject& so,
                     AppServerClient& server, const rt::Clock& clock, const std::string& descriptor,
                     const NotifierMaker& makeNotifier);

    // Ignored within 60 seconds of the last accepted call.
    void _regist() override;

    const std::string& apn_div() const { return apn_div_; }
    int64_t regDate() const { return regDate_; }
    bool inert() const { return !notifier_; }

private:
    void onToken(const std::string& token);

    const std::string app_id_, client_id_;
    const ServerAddress domain_;
    MyFileObject& so_;
    const rt::Clock& clock_;
    std::string apn_div_;
    int64_t regDate_ = 0;
    OwnedRequests requests_;
    std::unique_ptr<RemoteNotifier> notifier_;
};

}  // namespace zelko
