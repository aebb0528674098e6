#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event_dispatcher.h"
#include "ui/dialogs/services/talky_mc.h"

namespace rt {
class Clip;
class Container;
class Event;
class TextField;
}  // namespace rt

namespace zelko {

class Main;
class MissionSpeaker;
class RequestHost;
class SceneRequestHost;

// The speech bubble through which a mission or a request arrives: the speaker's face, the text
// and the speaker's voice. A mission closes with the first tap; a request's tap opens the
// answer dialog until it is answered, and then the reply closes with the next tap. Its share
// button quotes the text now shown.
class TalkyBubble final : public TalkyMC {
public:
    static constexpr const char* kLinkage = "TalkyMC";

    // The editor clip held as the child "art"; hidden, with the clips of its face holder stopped.
    TalkyBubble();
    ~TalkyBubble() override;

    void _init(GameScene& scene) override;
    // Registers with the scene's popup observers and hands back to its holder.
    void _init(Main& main, RequestHost& scene);
    void setBuildData(std::shared_ptr<MissionData> mission) override;
    void setEasyData(std::shared_ptr<SimpleMission> request) override;
    // Only for a loaded request; each also plays the voice.
    void setAgreeText() override;
    void setDenyText() override;
    // Shows the bubble, plays the faces and the voice.
    void run() override;
    // Closes, tells the scene and hands back, once for each time it came to the front.
    void finalize() override;
    // Hidden with the faces stopped.
    void shutdown() override;
    void _remove() override;

    const std::string& naiyou() const { return naiyou_; }
    const std::string& charName() const { return charName_; }
    bool isEasyMission() const { return _isEasyMission; }
    bool answered() const { return answerFlg; }
    rt::Clip* face() const { return myMC.get(); }
    // The share text: the speaker's name and the text now shown in 「」, the title and the link.
    std::string tweetText() const;

private:
    void load(const MissionSpeaker& speaker, const std::string& text);
    void answer(const std::string& reply);
    void onClick();
    void onTweet(rt::Event& e);
    void playVoice();
    void close();
    void playFaces(bool play);
    void requireInit(const char* what) const;

    Main* main_ = nullptr;
    std::unique_ptr<SceneRequestHost> sceneHost_;
    RequestHost* scene_ = nullptr;
    std::shared_ptr<rt::Clip> art_;
    rt::Container* container_;
    rt::TextField* talk_;
    std::shared_ptr<MissionData> buildData;
    std::shared_ptr<SimpleMission> simpleData;
    std::shared_ptr<rt::Clip> myMC;
    std::string naiyou_;
    std::string charName_;
    bool _isEasyMission = false;
    bool answerFlg = false;
    bool inFront_ = false;
    std::vector<rt::Subscription> listeners_;
};

}  // namespace zelko
