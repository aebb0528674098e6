#pragma once
#include <functional>
#include <memory>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/info/dialog_fade.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace zelko {

class AdDialogHost;
class IThreadObject;

// What the mission-complete and building-complete dialogs share: their editor clip, held as the
// dialog's child "art" and drawn around its centre, whose timeline opens the dialog and stops
// on its 9th frame; the close button, which fades the dialog out over one second; the frame
// around the ad and the ad marker.
class AdBox {
public:
    static constexpr int kOpenFrame = 9;
    static constexpr double kFadeOutMs = 1000;

    // Makes the clip by linkage name, stopped, as the dialog's child "art".
    AdBox(IThreadObject& dialog, const char* linkage);
    ~AdBox();
    AdBox(const AdBox&) = delete;
    AdBox& operator=(const AdBox&) = delete;

    // Registers the dialog with the scene's popup observers, makes the scene its holder and
    // listens for the close button. `opened` runs on the 9th frame, once the slot was started
    // (or not) and the close button shown, with whether web ads are ready; `faded` at the end
    // of the closing fade.
    void _init(AdDialogHost& host, std::function<void(bool)> opened, std::function<void()> faded);
    // The frame around the ad, the marker and the close button hidden, the timeline on its
    // first frame, full opacity.
    void reset();
    // Shows the dialog centred on the stage, plays its timeline from the first frame and lays
    // the ad at the marker.
    void open();
    // Hides the dialog and stops the slot; a closing fade under way ends without its end.
    void close();
    // Leaves the scene's popup observers and stops listening.
    void _remove();

    rt::Clip& art() const { return *art_; }
    rt::DisplayObject& closeButton() const { return *close_; }
    bool fading() const { return fade_.playing(); }
    AdDialogHost& host() const;

private:
    void onClose();
    void placeAd();

    IThreadObject& dialog_;
    std::shared_ptr<rt::Clip> art_;
    rt::DisplayObject* close_;
    rt::DisplayObject* waku_;
    rt::DisplayObject* rect_;
    AdDialogHost* host_ = nullptr;
    std::function<void(bool)> opened_;
    std::function<void()> faded_;
    DialogFade fade_;
    rt::Subscription closeTap_;
};

}  // namespace zelko
