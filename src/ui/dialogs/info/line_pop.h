#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"

namespace rt {
class Clip;
}

namespace zelko {

class Main;

// The friend-invitation popup: the editor clip "LinePop", whose opening animation stops on its
// last frame (9). Its add button opens the maker's friend page in the system browser, its back
// button closes it; both answer the release of the pointer, and only once the popup is open and
// its animation stands on its last frame.
class LinePop {
public:
    static constexpr int kLastFrame = 9;

    // With isFrameWork false the popup wires its own two buttons. The effect names are played
    // on opening and by the add button, and by the back button; empty means none.
    LinePop(Main& main, bool isFrameWork = false, std::string okSeStr = "", std::string noSeStr = "");

    void popOpen();
    void popClose();
    void popRemove();

    // The friend page of an app on the app server's host.
    static std::string friendPageUrl(const std::string& host, int32_t appID);

    int32_t stat = 0;  // 0 closed, 1 open
    const bool isFrameWork;
    const std::string okSeStr, noSeStr;
    std::shared_ptr<rt::Clip> clip;

private:
    bool answering() const;
    void onAdd();
    void onBack();
    void playSE(const std::string& name);

    Main* main_;
    std::vector<rt::Subscription> buttons_;
};

}  // namespace zelko
