#pragma once

namespace zelko {

// The controls of the game screen that the tutorial points at.
enum class TutorialControl {
    None,
    BuildButton,      // the bottom bar's build or training button
    PrisonerButton,   // the bottom bar's prisoner button
    GuardButton,      // the bottom bar's guard button
    FirstRoomCard,    // the build menu's first room card
    FirstPersonCard,  // the first card of the build menu's person list
    BuyButton,        // the buy button of the menu's detail box
    StressGauge,      // the top bar's stress gauge
    StandbyButton,    // the night's standby button
    FirstFood,        // the daily plan's first food card
    FirstWork,        // the daily plan's first work card
    DecideButton,     // the daily plan's decide button
};

}  // namespace zelko
