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

}  // namespace zelko
