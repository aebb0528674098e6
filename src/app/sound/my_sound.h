#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/sound_channel.h"
#include "platform/sound/sound_data.h"

namespace zelko {

// One registered sound: its asset, registered volume, start offset and play count, and the
// state of its playback. The sound data is loaded at a start and released at every stop.
class MySound {
public:
    static constexpr double kMaxVolume = 2.5;

    MySound(std::string name, std::string asset, double startMs, int32_t plays, double volume);
    ~MySound();
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    std::string namae;
    std::string asset;
    double defVol;
    double startTime;
    int32_t loops;
    int32_t offFlg = 0;
    int32_t playFlg = 0;
    int32_t chudanFlg = 0;
    int32_t chudan_position = -1;
    int32_t loop_cnt = 0;
    double lastPlayTime = 0;
    // A sequence number of the last start: orders starts that share one millisecond.
    uint64_t startSeq = 0;

    // Fades: 0 none, 1 fading out, 2 fading in.
    int32_t fadeFlg = 0;
    int32_t fadeSteps = 0;
    int32_t fadeStep = 0;
    std::vector<double> fadeVolumes;
    int64_t fadeSlice = -1;

    // Music alone: the level the last hour of the day scales it by (0..1).
    double level = 1;

    // Starts a play from `chudan_position` (resume) or from `startTime`.
    void start(bool resume);
    // Stops, records the position and releases the data (`_stop`).
    void stop();
    // Stops a playing sound and marks it interrupted, keeping its fade; stops any other.
    void interrupt();
    // Starts an interrupted sound again from where it was.
    void resume();
    void setMuted(bool muted);
    // Gives the playing channel the volume the state calls for.
    void applyVolume();
    // 0 when muted, else the fade value or the registered volume, times the level.
    double volume() const;

    void beginFadeIn(int32_t msec);
    void beginFadeOut(int32_t msec);
    // One frame of a fade: moves a step when the position has entered a new 100 ms slice.
    // Returns true when a fade-out has taken its last step.
    bool stepFade();

    const rt::SoundChannel* channel() const { return channel_.get(); }
    bool holdsData() const { return data_ != nullptr; }

private:
    void play(double fromMs, int32_t plays);
    void onPlaysEnded();
    double fadeBase() const;

    std::shared_ptr<const rt::SoundData> data_;
    std::shared_ptr<rt::SoundChannel> channel_;
    int32_t channelPlays_ = 0;
};

}  // namespace zelko
