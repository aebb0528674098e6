/*
 * Finds the screen's chapter clips by instance name, attaches frame scripts to them and plays or
 * hides them on request. The clips must stand in the screen before construction, from its layout
 * or through `addClipsTo`. The intro and day clips hide themselves at their last scripted frame
 * and then call the listener, while the arrival clips leave the hiding to it. Visibility doubles
 * as the playing state that `isPlayingChapters` reads. The scripts hold raw pointers, so `_remove`
 * has to clear the same frames that the constructor filled.
 */
#include "scene/clips/scene_chapters.h"

#include <utility>

#include "platform/assets/asset_library.h"
#include "platform/base/game_error.h"
#include "platform/display/text_field.h"
#include "scene/clips/clip_scripts.h"

namespace zelko {
namespace {

// Instance name and linkage name of each clip, back to front.
constexpr std::pair<const char*, const char*> kClips[] = {
    {SceneChapters::kStandby, "StandbyMC"},
    {SceneChapters::kAdded, "AddedMC"},
    {SceneChapters::kHint, "HintMC"},
    {SceneChapters::kEmergency, "EmergencyMC"},
    {SceneChapters::kComingMission, "ComingMissionMC"},
    {SceneChapters::kYoubouArrive, "YoubouArriveMC"},
    {SceneChapters::kDayStart, "DAY_START"},
    {SceneChapters::kDayEnd, "DAY_END"},
    {SceneChapters::kStandbyStart, "StandbyStartMC"},
};

// The last scripted frames.
constexpr int kChapterEnd = 76;
constexpr int kArrivalEnd = 55;
constexpr int kHintEnd = 121;
constexpr int kAddedEnd = 60;
// The message stays hidden on frames 1 to 7 of the warning band and shows from frame 8 on.
constexpr int kEmergencyMessageOn = 8;
constexpr int kEmergencyLoopBack = 41;

constexpr const char* kHintText = "_animation.hint_txt";
constexpr const char* kEmergencyMessage = "emMC";
constexpr const char* kEmergencyText = "emMC.naiyou_txt";
constexpr const char* kAddedText = "_in.detail_txt";

// The returned pointer shares ownership, so a clip taken out of the screen lives on as long as
// this object holds it.
std::shared_ptr<rt::Clip> clipIn(rt::Container& screen, const char* name) {
    auto* clip = screen.findAs<rt::Clip>(name);
    if (!clip) throw rt::GameError(std::string("the game screen has no clip named ") + name);
    return std::static_pointer_cast<rt::Clip>(clip->ptr());
}

// A dotted path goes through nested children, as in `emMC.naiyou_txt`. A failed lookup raises an
// error naming the clip and the path, so callers need no null test.
template <class T>
T& childOf(const rt::Clip& clip, const char* path) {
    auto* child = clip.findAs<T>(path);
    if (!child) throw rt::GameError(std::string("clip ") + clip.name + " has no child " + path);
    return *child;
}

// Switching off the object alone would leave a container's children open to input, so those are
// switched off as well.
void deafen(rt::DisplayObject& o) {
    o.mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(&o)) c->mouseChildren = false;
}

}  // namespace

// An entry is either a bare linkage name or a linkage with a child path, such as
// `HintMC:_animation.hint_txt`. The paths are listed by hand, so a new lookup in this code needs
// its entry here too.
std::vector<std::string> SceneChapters::assetReferences() {
    std::vector<std::string> refs;
    for (const auto& [name, linkage] : kClips) refs.emplace_back(linkage);
    refs.push_back(std::string("HintMC:") + kHintText);
    for (const char* path : {kEmergencyText, "overbar", "underbar"}) refs.push_back(std::string("EmergencyMC:") + path);
    refs.push_back(std::string("AddedMC:") + kAddedText);
    for (const char* path : {"_bg", "btn"}) refs.push_back(std::string("StandbyMC:") + path);
    return refs;
}

void SceneChapters::addClipsTo(rt::Container& screen) {
    for (const auto& [name, linkage] : kClips) {
        auto clip = rt::AssetLibrary::instance().createClip(linkage);
        // The constructor searches by this instance name, which can differ from the linkage:
        // `DAY_START` is placed as `startMC`.
        clip->name = name;
        screen.addChild(clip);
    }
}

// All nine lookups come before the first script, so a screen that lacks a clip fails with no
// script attached.
SceneChapters::SceneChapters(rt::Container& screen, ChapterListener& scene)
    : standbyStart_(clipIn(screen, kStandbyStart)),
      dayStart_(clipIn(screen, kDayStart)),
      dayEnd_(clipIn(screen, kDayEnd)),
      comingMission_(clipIn(screen, kComingMission)),
      youbouArrive_(clipIn(screen, kYoubouArrive)),
      hint_(clipIn(screen, kHint)),
      emergency_(clipIn(screen, kEmergency)),
      added_(clipIn(screen, kAdded)),
      standby_(clipIn(screen, kStandby)) {
    // The scripts keep this pointer, so the listener must outlive them or `_remove` must run
    // first.
    ChapterListener* s = &scene;
    stopAndHideAt(*standbyStart_, kChapterEnd, [s] { s->standbyStartMC_end(); });
    stopAndHideAt(*dayStart_, kChapterEnd, [s] { s->startMC_end(); });
    stopAndHideAt(*dayEnd_, kChapterEnd, [s] { s->endMC_fin(); });
    // The arrival scripts only report; `arrivalClipVisible` stays true until the listener has
    // hidden the clip.
    comingMission_->addFrameScript(kArrivalEnd, [s] { s->comingMissionEnd(); });
    youbouArrive_->addFrameScript(kArrivalEnd, [s] { s->youbouArriveEnd(); });
    stopAndHideAt(*hint_, kHintEnd);
    stopAndHideAt(*added_, kAddedEnd);

    rt::DisplayObject* message = &childOf<rt::DisplayObject>(*emergency_, kEmergencyMessage);
    // A script stored in the clip must not own that clip, or the two would keep each other alive;
    // hence a raw pointer.
    rt::Clip* band = emergency_.get();
    emergency_->addFrameScript(1, [message] { message->visible = false; });
    emergency_->addFrameScript(kEmergencyMessageOn, [message] { message->visible = true; });
    emergency_->addFrameScript(kEmergencyLoopBack, [band] { band->gotoAndPlay("loop"); });
    for (const char* part : {kEmergencyMessage, "overbar", "underbar"}) deafen(childOf<rt::DisplayObject>(*emergency_, part));

    // The standby panel is left out: deafening it would also shut off its button.
    for (auto* clip : {standbyStart_.get(), dayStart_.get(), dayEnd_.get(), comingMission_.get(), youbouArrive_.get(),
                       hint_.get(), emergency_.get(), added_.get()}) {
        stopAndHide(*clip);
        deafen(*clip);
    }
    rt::DisplayObject* background = &childOf<rt::DisplayObject>(*standby_, "_bg");
    auto backgroundOff = [background] { background->mouseEnabled = false; };
    backgroundOff();
    // The setting is made at once and renewed whenever the script of frame 1 runs.
    standby_->addFrameScript(1, backgroundOff);
    // Only the panel itself is switched off here; its children stay reachable, so `btn` can take
    // clicks.
    standby_->mouseEnabled = false;
    childOf<rt::DisplayObject>(*standby_, "btn").mouseEnabled = true;
}

SceneChapters::~SceneChapters() { _remove(); }

// An empty function takes the place of each script. The destructor calls this again after an
// explicit call, which then just clears frames that are already empty.
void SceneChapters::_remove() {
    for (auto* clip : {standbyStart_.get(), dayStart_.get(), dayEnd_.get()}) clip->addFrameScript(kChapterEnd, {});
    comingMission_->addFrameScript(kArrivalEnd, {});
    youbouArrive_->addFrameScript(kArrivalEnd, {});
    hint_->addFrameScript(kHintEnd, {});
    added_->addFrameScript(kAddedEnd, {});
    for (int f : {1, kEmergencyMessageOn, kEmergencyLoopBack}) emergency_->addFrameScript(f, {});
    standby_->addFrameScript(1, {});
}

// The hint, the warning, the "added" banner and the standby panel do not count as chapters.
bool SceneChapters::isPlayingChapters() const {
    return standbyStart_->visible || dayEnd_->visible || dayStart_->visible || arrivalClipVisible();
}

bool SceneChapters::arrivalClipVisible() const { return comingMission_->visible || youbouArrive_->visible; }

void SceneChapters::playHint(const std::string& hintText) {
    // The text is written before playback, so the banner's first frame already carries it.
    childOf<rt::TextField>(*hint_, kHintText).setText(hintText);
    startFromFirstFrame(*hint_);
}

void SceneChapters::startEmergency(const std::string& naiyou) {
    childOf<rt::TextField>(*emergency_, kEmergencyText).setText(naiyou);
    startFromFirstFrame(*emergency_);
}

void SceneChapters::stopEmergency() { stopAndHide(*emergency_); }

void SceneChapters::replayAdded(const std::string& detail) {
    childOf<rt::TextField>(*added_, kAddedText).setText(detail);
    // The end script hides the banner, so each replay has to show it again.
    added_->visible = true;
    const auto& labels = added_->labels();
    const int frame = added_->currentFrame();
    // With labels at frames 10 and 50, a banner at frame 55 starts over from 1, one at frame 30
    // goes back to 10, and one at frame 5 starts from 1. Frame 50 itself still goes back to 10. A
    // clip without labels plays from 1.
    if (labels.size() >= 2 && frame > labels[1].frame) added_->gotoAndPlay(1);
    else if (!labels.empty() && frame > labels[0].frame) added_->gotoAndPlay(labels[0].frame);
    else added_->gotoAndPlay(1);
}

}  // namespace zelko
