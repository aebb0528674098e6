#pragma once
#include <memory>
#include <string>

namespace rt {
class Clip;
}

namespace zelko {

class MainSound;
class MissionSpeaker;

// A speaker's face clip (none for an unknown tag): the guard or prisoner face of its kind, or
// the navigator's.
std::shared_ptr<rt::Clip> speakerFace(const MissionSpeaker& speaker);
// "看守", "囚人" or "ブチョー"; empty for an unknown tag.
std::string speakerName(const MissionSpeaker& speaker);
// The speaker's voice effect; nothing for an unknown tag.
void playSpeakerVoice(MainSound& sound, const MissionSpeaker& speaker);

}  // namespace zelko
