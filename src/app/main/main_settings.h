#pragma once
#include "services/app_server/server_address.h"

namespace zelko {

// The hosts the application talks to. Settings, so that tests point them at a local server.
struct MainSettings {
    ServerAddress domain{"http", "app.zelko.example"};        // the app server
    ServerAddress push_domain{"http", "push.zelko.example"};  // the push server
    ServerAddress web_domain{"http", "www.zelko.example"};    // the maker's web host (privacy page)
};

}  // namespace zelko
