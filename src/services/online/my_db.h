#pragma once
#include <cstdint>
#include <string>

#include "services/app_server/server_address.h"

namespace zelko {

class MyFileObject;

// The install ping.
class MyDB {
public:
    virtual ~MyDB() = default;
    // GET "/install/" + appName + "_install.php?ram=<1..99999>&os=<os>"; a 2xx reply stores
    // `install` 1 and flushes; failures are ignored. os: 1 iOS, 2 any other.
    virtual void _install(const ServerAddress& domain, const std::string& appName, MyFileObject& store, int32_t os) = 0;
};

}  // namespace zelko
