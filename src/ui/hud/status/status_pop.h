#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "ui/hud/services/status_pop.h"
#include "ui/hud/status/status_sheet.h"

namespace rt {
class TextField;
}  // namespace rt

namespace zelko {

class ObjectContainer;
class StatusHost;

// The facility status dialog: one built room or unique facility with its values now and at the
// next rank, the rank-up for money within the unlocked ranks, and for a room the demolish after
// a confirmation. It is a popup of the scene and shuts down when another comes to the front.
class StatusPop final : public Status_pop {
public:
    static constexpr const char* kLinkage = "Status_pop";
    static constexpr const char* kNotLoaded = "データをセットしてない";
    static constexpr const char* kTopRank = "最大ランクに達しています";
    static constexpr const char* kNoMoney = "所持金が不足しています";
    static constexpr int32_t kRefusalFrames = 30;

    // The editor clip, held as the child "art"; hidden. The scene is reached through `scene`,
    // which must outlive the dialog.
    explicit StatusPop(StatusHost& scene);
    ~StatusPop() override;

    // Lifts the body on tall displays, binds the buttons, hides the confirmation and registers
    // with the scene's popup observers.
    void _init() override;
    void loadObject(ObjectContainer& slot) override;
    void loadUnique(const UniqueID& id) override;
    // Fails with "データをセットしてない" unless loaded since the last run.
    void run() override;
    // Closes, then hands back.
    void finalize() override;
    void shutdown() override { close(); }
    // Hidden at (0, 0), the preview stopped and the notice closed.
    void close();
    void _remove() override;

    bool isReady() const { return isReady_; }
    const std::optional<StatusSheet>& sheet() const { return sheet_; }
    // The room loaded last, while it exists.
    ObjectContainer* targetObj() const { return targetObj_.lock().get(); }
    const std::string& errorNaiyou() const { return errorNaiyou_; }
    rt::Clip& art() const { return *art_; }

private:
    void write();
    void onRankUp();
    void onVanish();
    void destructOK();
    void destructNO();
    // Plays the rank clip from its first frame with "cancelSound" and a 30-frame notice.
    void refuse(const std::string& text);
    void notice(const std::string& text, int32_t frame);
    rt::TextField& text(const char* path) const;

    StatusHost* const scene_;  // never null
    std::shared_ptr<rt::Clip> art_;
    rt::Clip &dialog_, &rankClip_, &stressIcon_, &bonusIcon_;
    rt::DisplayObject &rankup_btn, &vanish_btn;
    rt::Clip& destruct_d;
    std::vector<rt::Subscription> taps_;

    std::optional<StatusSheet> sheet_;
    std::weak_ptr<ObjectContainer> targetObj_;
    bool isReady_ = false;
    std::string errorNaiyou_;
};

}  // namespace zelko
