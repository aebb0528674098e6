/*
 * Turns a speaker's kind into a face, a name and a voice. The functions test the kinds in the same
 * order, so the three always match for one speaker.
 */
#include "ui/dialogs/request/speaker.h"

#include "app/sound/main_sound.h"
#include "data/missions/mission_speaker.h"
#include "data/records/object_factory.h"

namespace zelko {

// The character number picks the face of a guard or prisoner; the navigator's takes no number.
std::shared_ptr<rt::Clip> speakerFace(const MissionSpeaker& speaker) {
    if (speaker.isKanshu()) return ObjectFactory::getKanshuFaceMC(speaker.getCharNo());
    if (speaker.isPrisoner()) return ObjectFactory::getPrisonerFaceMC(speaker.getCharNo());
    if (speaker.isNavi()) return ObjectFactory::getNaviFace();
    return nullptr;
}

std::string speakerName(const MissionSpeaker& speaker) {
    if (speaker.isKanshu()) return "看守";
    if (speaker.isPrisoner()) return "囚人";
    if (speaker.isNavi()) return "ブチョー";
    return {};
}

void playSpeakerVoice(MainSound& sound, const MissionSpeaker& speaker) {
    if (speaker.isKanshu()) sound.kanshuVoiceSE();
    else if (speaker.isPrisoner()) sound.shujinVoiceSE();
    else if (speaker.isNavi()) sound.naviVoiceSE();
}

}  // namespace zelko
