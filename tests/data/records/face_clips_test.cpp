// The speakers' face clips as the game gets them: through ObjectFactory from the built assets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/object_factory.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/clip_def.h"
#include "platform/display/clip.h"

namespace zelko {
namespace {

struct FaceCase {
    std::string asked;    // the call, for failure messages
    std::string linkage;  // the clip it must give
    std::function<std::shared_ptr<rt::Clip>()> get;
};

std::vector<FaceCase> everyFace() {
    std::vector<FaceCase> cases;
    for (int32_t no = 1; no <= 12; ++no)
        cases.push_back({"prisoner " + std::to_string(no), "S_Char_" + std::to_string(no),
                         [no] { return ObjectFactory::getPrisonerFaceMC(no); }});
    for (int32_t no = 1; no <= 6; ++no)
        cases.push_back({"guard " + std::to_string(no), "K_Char_" + std::to_string(no),
                         [no] { return ObjectFactory::getKanshuFaceMC(no); }});
    cases.push_back({"navigator", "Navi", [] { return ObjectFactory::getNaviFace(); }});
    return cases;
}

// Other tests of this program replace the clip maker; each face test puts the library back.
class FaceClips : public ::testing::Test {
protected:
    void SetUp() override { ObjectFactory::setClipMaker({}); }
};

TEST_F(FaceClips, EveryKindAndEveryClampedNumberGivesItsOwnClip) {
    std::vector<FaceCase> cases = everyFace();
    cases.push_back({"prisoner 0", "S_Char_1", [] { return ObjectFactory::getPrisonerFaceMC(0); }});
    cases.push_back({"prisoner -4", "S_Char_1", [] { return ObjectFactory::getPrisonerFaceMC(-4); }});
    cases.push_back({"prisoner 20", "S_Char_12", [] { return ObjectFactory::getPrisonerFaceMC(20); }});
    cases.push_back({"guard 0", "K_Char_1", [] { return ObjectFactory::getKanshuFaceMC(0); }});
    cases.push_back({"guard 9", "K_Char_6", [] { return ObjectFactory::getKanshuFaceMC(9); }});
    for (const auto& c : cases) {
        std::shared_ptr<rt::Clip> clip;
        ASSERT_NO_THROW(clip = c.get()) << c.asked;
        ASSERT_NE(clip, nullptr) << c.asked;
        EXPECT_EQ(clip->className(), c.linkage) << c.asked;
        EXPECT_GT(clip->numChildren(), 0) << c.asked << " has no art";
    }
}

TEST_F(FaceClips, FacesIgnoreTouchesAsAuthoredAndAsInstanced) {
    const auto& lib = rt::AssetLibrary::instance();
    for (const auto& c : everyFace()) {
        // The definitions say so themselves, so a face placed straight from the library agrees.
        const rt::ClipDef& def = lib.clipDef(c.linkage);
        EXPECT_FALSE(def.mouseChildren) << c.linkage;
        for (const auto& child : def.children) EXPECT_FALSE(child.mouseEnabled) << c.linkage << ": " << child.name;

        auto clip = c.get();
        EXPECT_FALSE(clip->mouseEnabled) << c.linkage;
        EXPECT_FALSE(clip->mouseChildren) << c.linkage;
        for (const auto& child : clip->children())
            EXPECT_FALSE(child->mouseEnabled) << c.linkage << ": " << child->name;
        EXPECT_EQ(clip->totalFrames(), 1) << c.linkage;
    }
}

// The bubble and the mission dialog place a face by its origin: it must be the face's centre.
TEST_F(FaceClips, FacesAreAboutOneHundredSixtyPointsAndCentredOnTheirOrigin) {
    for (const auto& c : everyFace()) {
        rt::Rect b = c.get()->getBounds();
        EXPECT_NEAR(b.x + b.width / 2, 0, 1) << c.linkage;
        EXPECT_NEAR(b.y + b.height / 2, 0, 1) << c.linkage;
        EXPECT_NEAR(b.width, 160, 10) << c.linkage;
        EXPECT_NEAR(b.height, 160, 10) << c.linkage;
    }
}

}  // namespace
}  // namespace zelko
