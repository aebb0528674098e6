#pragma once
#include <string>

namespace rt {

// What the game may ask of the device. On the desktop: a fixed stage-sized screen; tests pose
// as any phone by setting the fields.
struct Device {
    std::string os = "Linux";              // operating-system text
    std::string manufacturer = "Desktop";  // manufacturer text
    int screenWidth = 640;                 // screen resolution in pixels
    int screenHeight = 960;
    std::string language = "ja";  // user-interface language code
    std::string quality = "high";  // display quality: "low", "medium", "high"
    bool keepAwake = false;
    // How the app's sound mixes with other apps: "media" or "ambient" (no-op on the desktop).
    std::string audioPlaybackMode = "media";
    // The application descriptor, read as text.
    std::string descriptor =
        "<application><id>zelko</id><versionNumber>1.3.0</versionNumber><aps-environment>production</aps-environment></application>";
};

}  // namespace rt
