#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/util/text_replace.h"
#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/services/simple_dialog_pop.h"

namespace rt {
class Clip;
}

namespace zelko {

class Main;
class RequestHost;
class SceneRequestHost;

// The request's yes/no dialog over the speech bubble: the cost and the reward. Yes is refused
// with the cancel sound while the money held is below the cost; either answer hides the dialog
// and hands the answer to the scene. It is no popup of the protocol: it never hands back.
class AnswerDialog final : public SimpleDialog_pop {
public:
    static constexpr const char* kLinkage = "SimpleDialog_pop";

    // The editor clip held as the child "art"; hidden.
    AnswerDialog();
    ~AnswerDialog() override;

    void _init(GameScene& scene) override;
    void _init(Main& main, RequestHost& scene);
    // The cost "\1,234" and the reward "+5", "0" or "-3" under the experience caption.
    void setMissionData(std::shared_ptr<SimpleMission> request) override;
    // Shown at (0, 0).
    void run() override;
    // Both hide it, back at (0, 0).
    void finalize() override { close(); }
    void shutdown() override { close(); }
    void _remove() override;

    double cost() const { return cost_; }
    double meritVal() const { return meritVal_; }
    // The reward as the dialog writes it.
    static std::string meritText(double reward);

private:
    void onYesBtn();
    void onNoBtn();
    void close();
    rt::Clip& dialogClip(const char* path) const;

    Main* main_ = nullptr;
    std::unique_ptr<SceneRequestHost> sceneHost_;
    RequestHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    // The cost and reward templates, "\\AA" and "AA".
    TextReplace costText_, meritText_;
    std::shared_ptr<SimpleMission> myData;
    double cost_ = 0;
    double meritVal_ = 0;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
