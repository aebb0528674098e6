#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/my_sound.h"
#include "app/sound/sound_host.h"
#include "platform/events/event_dispatcher.h"

namespace zelko {

// The player: one current music, up to five distinct recent effects, interruption and
// resumption, muting by volume and music fades. Does nothing while the host is suspended,
// except interrupting.
class MySoundManager {
public:
    static constexpr double VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
                            VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
                            VOLME_100 = 1.0, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3,
                            VOLME_140 = 1.4, VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7,
                            VOLME_180 = 1.8, VOLME_190 = 1.9, VOLME_200 = 2.0, VOLME_210 = 2.1,
                            VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4, VOLME_250 = 2.5,
                            VOLME_300 = 3.0;
    static constexpr int32_t cacheSEMax = 5;

    // Subscribes its frame step on the current runtime.
    explicit MySoundManager(const SoundHost& host);
    ~MySoundManager();
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    void addSE(const std::string& name, const std::string& asset, double startMs, int32_t plays, double volume);
    void addBGM(const std::string& name, const std::string& asset, double startMs, int32_t plays, double volume);

    void playBGM(const std::string& name);
    void stopBGM();
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM();
    void volOnBGM();
    void playFadeBGM(const std::string& name, int32_t msec = 1000);
    void stopFadeBGM(int32_t msec = 1000);
    // Scales the music's volume by a level from 0 to 1 (the last hour of the day).
    void setBGMLevel(double level);

    void playSE(const std::string& name);
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();
    void volOffSE();
    void volOnSE();

    const std::string& nowBGM() const { return nowBGM_; }
    const MySound* se(const std::string& name) const;
    const MySound* bgm(const std::string& name) const;
    bool isRecent(const std::string& name) const { return cacheSEArray_.count(name) != 0; }
    size_t recentCount() const { return cacheSEArray_.size(); }
    // Registration order of each table.
    const std::vector<MySound*>& effects() const { return seOrder_; }
    const std::vector<MySound*>& music() const { return bgmOrder_; }

private:
    using Table = std::map<std::string, std::unique_ptr<MySound>>;
    bool suspended() const { return host_.chudanFlg() == 1; }
    // The new sound, or null when the name is empty or taken.
    static MySound* add(Table& table, std::vector<MySound*>& order, const std::string& name, const std::string& asset,
                    double startMs, int32_t plays, double volume);
    // Makes `name` current and starts it, unless it is unknown or already current.
    MySound* chooseBGM(const std::string& name);
    // Orders by the last start: Unix time, then the start sequence within one millisecond.
    static bool startedEarlier(const MySound* a, const MySound* b);
    void stopSE(MySound& s);
    // Adds a started effect to the recent set; a sixth distinct one stops the one started
    // longest ago.
    void enterRecent(MySound& s);
    void mute(const std::vector<MySound*>& sounds, bool muted);
    void onFrame();

    const SoundHost& host_;
    Table mySoundSEArr_;
    Table mySoundBGMArr_;
    std::vector<MySound*> seOrder_;
    std::vector<MySound*> bgmOrder_;
    std::string nowBGM_;
    std::map<std::string, MySound*> cacheSEArray_;
    double bgmLevel_ = 1;
    rt::Subscription frame_;
};

}  // namespace zelko
