/*
 * Holds the sound registry as a constant array, built by one helper for effects and one for music,
 * and hands it out as a read-only view.
 */
#include "app/sound/sound_table.h"

namespace zelko {

namespace {

// An effect starts at offset 0 and plays once; only its volume can be chosen.
constexpr SoundEntry se(const char* name, const char* asset, double volume = 1.0) {
    return {name, asset, false, volume, 0, 1};
}
// The start offset comes before the play count: titleSound begins 60 ms in and is played 30000
// times.
constexpr SoundEntry bgm(const char* name, const char* asset, double volume, double startMs, int32_t plays) {
    return {name, asset, true, volume, startMs, plays};
}

// Names must differ within the effects and within the music, or the later row is dropped at
// registration. Playback requests use the first string and loading uses the second, so their
// spelling may differ, as in dogfightSound and DogFightSound. Of the music only resultSound plays
// once.
constexpr SoundEntry kTable[] = {
    se("clickSound", "ClickSound", 2.0),
    se("coinSound", "CoinSound"),
    se("skipSound", "SkipSound"),
    se("buildCompSound", "BuildCompSound", 2.0),
    se("orderSound", "OrderSound"),
    se("crushSound", "CrushSound"),
    se("cancelSound", "CancelSound"),
    se("openSound", "OpenSound"),
    se("closeSound", "CloseSound"),
    se("planSeSound", "PlanSeSound"),
    se("missionLogoSound", "MissionLogoSound"),
    se("missionCompSound", "MissionCompSound"),
    se("acceptSound", "AcceptSound"),
    se("e1Sound", "E1Sound"),
    se("e2Sound", "E2Sound"),
    se("endSound", "EndSound"),
    se("startSound", "StartSound"),
    se("result1Sound", "Result1Sound"),
    se("result2Sound", "Result2Sound"),
    se("result3Sound", "Result3Sound"),
    se("noticeSound", "NoticeSound"),
    se("warnningSound", "WarnningSound"),
    se("rankupSound", "RankupSound", 1.5),
    se("addSound", "AddSound"),
    se("selectSound", "SelectSound"),
    se("buildSound", "BuildSound"),
    se("blackoutSound", "BlackoutSound"),
    se("upSound", "UpSound"),
    se("downSound", "DownSound"),
    se("targetSound", "TargetSound"),
    se("standbySound", "StandbySound"),
    se("cockSound", "CockSound"),
    se("dogfightSound", "DogFightSound"),
    se("lvupLogoSound", "LvupLogoSound"),
    se("naviVoiceSound", "NaviVoiceSound"),
    se("shujinVoiceSound", "ShujinVoiceSound"),
    se("kanshuVoiceSound", "KanshuVoiceSound"),
    se("arriveMissionSound", "ArriveMissionSound"),
    bgm("resultSound", "ResultSound", 1.0, 0, 1),
    bgm("daySound", "DaySound", 1.0, 0, 30000),
    bgm("nightSound", "NightSound", 1.0, 0, 30000),
    bgm("planBgSound", "PlanBgSound", 1.0, 0, 30000),
    bgm("boudouSound", "BoudouSound", 1.0, 0, 30000),
    bgm("titleSound", "TitleSound", 1.0, 60, 30000),
    bgm("levelupSound", "LevelupSound", 1.5, 30, 30000),
};

}  // namespace

// The view points at static data, so it may be kept for the whole run.
std::span<const SoundEntry> soundTable() { return kTable; }

}  // namespace zelko
