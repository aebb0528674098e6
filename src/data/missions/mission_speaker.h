#pragma once
#include <cstdint>
#include <string>

namespace zelko {

// Who brings a mission or request: a guard ("K"), a prisoner ("P") or the navigator ("N"),
// with the prisoner kind and guard kind it was built with.
class MissionSpeaker {
public:
    MissionSpeaker(int32_t shujinNo, int32_t kanshuNo) : shujinNo(shujinNo), kanshuNo(kanshuNo) {}

    // The guard kind for a guard, the prisoner kind for a prisoner, else 0: the face, and what
    // the save keeps.
    int32_t getCharNo() const {
        if (isKanshu()) return kanshuNo;
        if (isPrisoner()) return shujinNo;
        return 0;
    }
    bool isNavi() const { return charTag == "N"; }
    bool isKanshu() const { return charTag == "K"; }
    bool isPrisoner() const { return charTag == "P"; }
    int32_t getShujinNo() const { return shujinNo; }
    int32_t getKanshuNo() const { return kanshuNo; }

protected:
    std::string charTag;
    int32_t shujinNo, kanshuNo;
};

}  // namespace zelko
