#pragma once

namespace zelko {

// What a popup of the game screen is, as far as the popup protocol tells them apart.
enum class PopupKind {
    Other,
    Menu,             // the build and shop menu
    Status,           // the facility status dialog
    DailyOrder,       // the daily plan screen
    Result,           // the day's result
    MissionComplete,
    BuildingComplete,
    Levelup,
    MissionList,
    Manual,
    Setting,
    Talky,            // the speech bubble of arrivals
    Help,
    Footer,
};

// The popups in front of which a tap on the field's slots or facilities opens nothing: the
// manual, the mission list and the speech bubble.
inline bool blocksFieldTaps(PopupKind k) {
    return k == PopupKind::Manual || k == PopupKind::MissionList || k == PopupKind::Talky;
}

}  // namespace zelko
