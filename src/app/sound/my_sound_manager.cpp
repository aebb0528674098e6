/*
 * Looks sounds up by name in two tables and drives them under two limits: one current music, named
 * by nowBGM_, and a recent set of at most cacheSEMax effects. A change of music goes through
 * chooseBGM(), which stops the old one first; a started or resumed effect goes through
 * enterRecent(), which may stop another to make room. The frame listener polls the sound system
 * and moves the music fades on, ending a music whose fade-out is done.
 */
#include "app/sound/my_sound_manager.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/sound/sound_system.h"

namespace zelko {

MySoundManager::MySoundManager(const SoundHost& host) : host_(host) {
    frame_ = rt::Runtime::current().frames().listen(rt::kEnterFrame, [this](rt::Event&) { onFrame(); });
}

MySoundManager::~MySoundManager() = default;

MySound* MySoundManager::add(Table& table, std::vector<MySound*>& order, const std::string& name,
                             const std::string& asset, double startMs, int32_t plays, double volume) {
    // An empty name is refused because an empty nowBGM_ means that no music is current. For a
    // repeated name the first registration stands.
    if (name.empty() || table.count(name)) return nullptr;
    auto s = std::make_unique<MySound>(name, asset, startMs, plays, volume);
    // The raw pointers stay good while the manager lives: the table owns the sounds and none is
    // ever taken out of it.
    order.push_back(s.get());
    return table.emplace(name, std::move(s)).first->second.get();
}

void MySoundManager::addSE(const std::string& name, const std::string& asset, double startMs, int32_t plays,
                           double volume) {
    add(mySoundSEArr_, seOrder_, name, asset, startMs, plays, volume);
}

void MySoundManager::addBGM(const std::string& name, const std::string& asset, double startMs, int32_t plays,
                            double volume) {
    // A music registered after setBGMLevel() still gets the level in force.
    if (auto* s = add(mySoundBGMArr_, bgmOrder_, name, asset, startMs, plays, volume)) s->level = bgmLevel_;
}

const MySound* MySoundManager::se(const std::string& name) const {
    auto it = mySoundSEArr_.find(name);
    return it == mySoundSEArr_.end() ? nullptr : it->second.get();
}

const MySound* MySoundManager::bgm(const std::string& name) const {
    auto it = mySoundBGMArr_.find(name);
    return it == mySoundBGMArr_.end() ? nullptr : it->second.get();
}

// ---- music

MySound* MySoundManager::chooseBGM(const std::string& name) {
    auto it = mySoundBGMArr_.find(name);
    // A music that ended by itself is still the current one, so the same name starts again only
    // after stopBGM().
    if (it == mySoundBGMArr_.end() || name == nowBGM_) return nullptr;
    // This must come before the new name is stored, since stopBGM() finds the old music by nowBGM_
    // and then clears it.
    stopBGM();
    nowBGM_ = name;
    return it->second.get();
}

void MySoundManager::playBGM(const std::string& name) {
    if (suspended()) return;
    if (auto* s = chooseBGM(name)) s->start(false);
}

void MySoundManager::playFadeBGM(const std::string& name, int32_t msec) {
    if (suspended()) return;
    if (auto* s = chooseBGM(name)) {
        // The fade is set up before the start so that the channel opens at the fade's first value,
        // 0, and not at full volume.
        s->beginFadeIn(msec);
        s->start(false);
    }
}

void MySoundManager::stopBGM() {
    if (suspended()) return;
    if (auto it = mySoundBGMArr_.find(nowBGM_); it != mySoundBGMArr_.end()) it->second->stop();
    nowBGM_.clear();
}

void MySoundManager::stopFadeBGM(int32_t msec) {
    if (suspended()) return;
    auto it = mySoundBGMArr_.find(nowBGM_);
    if (it == mySoundBGMArr_.end()) return;
    MySound& s = *it->second;
    // A music that has ended, or a fade too short for one step, stops at once.
    if ((s.playFlg != 1 && s.chudanFlg != 1) || msec / 100 < 1) {
        stopBGM();
        return;
    }
    // The music stays current until onFrame() sees the last step; choosing another name before
    // then cuts the fade short.
    s.beginFadeOut(msec);
}

void MySoundManager::chudanBGM() {
    for (auto* s : bgmOrder_) s->interrupt();
}

void MySoundManager::rePlayBGM() {
    if (suspended()) return;
    if (auto it = mySoundBGMArr_.find(nowBGM_); it != mySoundBGMArr_.end()) it->second->resume();
}

void MySoundManager::mute(const std::vector<MySound*>& sounds, bool muted) {
    if (suspended()) return;
    // The flag is set on silent sounds too, so one started later opens muted. A muted sound keeps
    // running with a gain of 0.
    for (auto* s : sounds) s->setMuted(muted);
}

void MySoundManager::volOffBGM() { mute(bgmOrder_, true); }

void MySoundManager::volOnBGM() { mute(bgmOrder_, false); }

void MySoundManager::setBGMLevel(double level) {
    if (suspended()) return;
    bgmLevel_ = std::clamp(level, 0.0, 1.0);
    for (auto* s : bgmOrder_) {
        s->level = bgmLevel_;
        s->applyVolume();
    }
}

// ---- effects

bool MySoundManager::startedEarlier(const MySound* a, const MySound* b) {
    return a->lastPlayTime != b->lastPlayTime ? a->lastPlayTime < b->lastPlayTime : a->startSeq < b->startSeq;
}

void MySoundManager::stopSE(MySound& s) {
    s.stop();
    cacheSEArray_.erase(s.namae);
}

void MySoundManager::playSE(const std::string& name) {
    if (suspended()) return;
    auto it = mySoundSEArr_.find(name);
    if (it == mySoundSEArr_.end()) return;
    MySound& s = *it->second;
    // The start comes first so that the effect carries its new start time when it enters the
    // recent set.
    s.start(false);
    enterRecent(s);
}

void MySoundManager::enterRecent(MySound& s) {
    // An effect already in the set keeps its place and stops no other; its new start time makes it
    // the youngest.
    if (cacheSEArray_.count(s.namae)) return;
    if (static_cast<int32_t>(cacheSEArray_.size()) >= cacheSEMax) {
        auto oldest = std::min_element(cacheSEArray_.begin(), cacheSEArray_.end(),
                                       [](const auto& a, const auto& b) { return startedEarlier(a.second, b.second); });
        // An effect that has ended by itself still holds its place, so the one stopped here may
        // already be silent.
        stopSE(*oldest->second);
    }
    cacheSEArray_[s.namae] = &s;
}

void MySoundManager::stopSEAll() {
    if (suspended()) return;
    // Stopping also clears the interrupted mark, so rePlaySEAll() will not bring these effects
    // back.
    for (auto* s : seOrder_) stopSE(*s);
}

void MySoundManager::chudanSEAll() {
    for (auto* s : seOrder_) {
        if (s->chudanFlg == 1) continue;
        s->interrupt();
        cacheSEArray_.erase(s->namae);
    }
}

// The interruption took every effect out of the recent set; the resumed ones go back in, oldest
// first and by the rule of a start, so that no more than five distinct effects sound at once
// afterwards either, counting those started while the others were interrupted.
void MySoundManager::rePlaySEAll() {
    if (suspended()) return;
    std::vector<MySound*> resumed;
    for (auto* s : seOrder_)
        if (s->chudanFlg == 1) resumed.push_back(s);
    // Sorted before any is resumed, because resuming gives an effect a new start time. With A and
    // B interrupted and C, D, E and F started since, A returns as the fifth; B is then the sixth
    // and stops C, now the oldest.
    std::sort(resumed.begin(), resumed.end(), startedEarlier);
    for (auto* s : resumed) {
        if (s->chudanFlg != 1) continue;  // cut meanwhile by an earlier one's return
        s->resume();
        enterRecent(*s);
    }
}

void MySoundManager::volOffSE() { mute(seOrder_, true); }

void MySoundManager::volOnSE() { mute(seOrder_, false); }

// ---- frame step

void MySoundManager::onFrame() {
    // Polling goes on while the host is suspended; only the fades wait.
    if (rt::SoundSystem::exists()) rt::SoundSystem::current().poll();
    if (suspended()) return;
    for (auto* s : bgmOrder_) {
        // stopBGM() stops whatever is current, so the name check keeps a fade of another music
        // from ending it.
        if (s->stepFade() && s->namae == nowBGM_) stopBGM();
    }
}

}  // namespace zelko
