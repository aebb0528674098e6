/*
 * The database and the video mediator live inside the factory and are handed out by reference,
 * while the other services are created on request and given to the caller. For most of those the
 * factory keeps a raw pointer, so a test can drive an object that the code under test owns. The
 * fakes that log write to the factory's one log, which makes the order across services checkable.
 * The factory must therefore outlive what it creates.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fakes/services/call_log.h"
#include "support/fakes/services/fake_ads.h"
#include "support/fakes/services/fake_online.h"
#include "support/fakes/services/fake_overlays.h"
#include "support/fakes/services/fake_video_rewards.h"
#include "services/service_factory.h"

namespace zelko::testing {

// Makes recording fakes and keeps a pointer to each for the test; every creation is logged.
// A test that needs a real service in the set derives and makes that one.
class FakeServiceFactory : public ServiceFactory {
public:
    // Declared before video and db, which take a reference to it when they are initialised.
    CallLog log;
    FakeVideoRewards video{log};
    FakeMyDB db{log};
    // These pointers are null until the matching create call, do not own their object, and must
    // not be used once its owner has destroyed it. A second creation replaces the pointer.
    FakeZengamen* zengamen = nullptr;
    FakeAppjisha* appjisha = nullptr;
    std::vector<FakeAd*> ads;  // footer, 600, 450, 300
    FakeInterAdMC* interAdMC = nullptr;
    FakeMovie* movie = nullptr;
    FakeTweet* tweet = nullptr;
    // Push objects are counted instead of kept, so a test can check that none or just one was
    // made.
    int pushCreated = 0;

    FakeAd& ad(const std::string& name) {
        for (auto* a : ads)
            if (a->name == name) return *a;
        // An unknown name throws, so a misspelt slot or one not yet created ends the test with a
        // message instead of a null pointer.
        throw std::out_of_range("no ad slot " + name);
    }

    std::unique_ptr<Zengamen> createZengamen(Main&, rt::Stage&, const ServerAddress&, int32_t, const std::string&) override {
        log.add("create zengamen");
        auto z = std::make_unique<FakeZengamen>(log);
        zengamen = z.get();
        return z;
    }
    std::unique_ptr<Ad> createAd(Main&, rt::Stage&, const std::string& url, int32_t slotNo) override {
        static const char* names[] = {"fotter", "600_500", "450_375", "300_250"};
        // The name follows the order of creation, not slotNo: the first call gives "fotter", the
        // fourth "300_250", and a fifth "ad4". Creating the slots in another order would attach
        // the names to other slots.
        std::string name = ads.size() < 4 ? names[ads.size()] : "ad" + std::to_string(ads.size());
        log.add("create ad " + name + " " + std::to_string(slotNo));
        auto a = std::make_unique<FakeAd>(log, name, url);
        // Taken before the return hands ownership to the caller. Entries are not removed here, so
        // the list's size keeps counting slots that were since destroyed.
        ads.push_back(a.get());
        return a;
    }
    std::unique_ptr<AD_NG> createAdNG(const ServerAddress&, Main&) override {
        log.add("create adNG");
        return std::make_unique<FakeAdNG>();
    }
    VideoRewardsPlus& videoRewards() override { return video; }
    std::unique_ptr<InterAdMC> createInterAdMC(Main&) override {
        log.add("create interAdMC");
        auto i = std::make_unique<FakeInterAdMC>(log);
        interAdMC = i.get();
        return i;
    }
    std::shared_ptr<InterLoadMC> createInterLoadMC(Main&) override {
        log.add("create interLoadMC");
        // Shared rather than unique ownership, and no pointer is kept, so a test has to reach the
        // transition through the code that asked for it.
        return std::make_shared<FakeInterLoadMC>();
    }
    std::unique_ptr<Appjisha> createAppjisha(Main&, rt::Stage&, const ServerAddress&, int32_t, const std::string&, int32_t,
                                             Picture, Picture, Picture) override {
        log.add("create appjisha");
        auto a = std::make_unique<FakeAppjisha>(log);
        appjisha = a.get();
        return a;
    }
    std::unique_ptr<MyTweet> createMyTweet(const ServerAddress&, const std::string&, const std::string&) override {
        log.add("create tweet");
        auto t = std::make_unique<FakeTweet>();
        tweet = t.get();
        return t;
    }
    std::unique_ptr<MyMovie> createMyMovie() override {
        auto m = std::make_unique<FakeMovie>(log);
        movie = m.get();
        return m;
    }
    MyDB& myDB() override { return db; }
    std::unique_ptr<QmPushIOS> createQmPushIOS(const std::string&, const std::string&, const ServerAddress&,
                                               MyFileObject&) override {
        ++pushCreated;
        log.add("create push");
        return std::make_unique<FakePush>(log);
    }
};

}  // namespace zelko::testing
