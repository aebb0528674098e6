/*
 * Checks how the text of a settings reply becomes the settings of the three video networks, and
 * how a device is sorted into a platform. readVideoSettings takes the reply, whether the platform
 * is iOS and whether the device is Japanese; it gives a value, nothing for a blank reply, or
 * throws GameError for a malformed one. The replies are built so that a value taken from the wrong
 * key, kind or platform shows in the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/game_error.h"
#include "platform/runtime/device.h"
#include "services/video/video_settings.h"

namespace zelko {
namespace {

// A reply in which every one of the 37 keys holds its own name.
std::string everyKeyNamesItself() {
    // Starting with chd lets each later pair begin with "&". The loops add 3 networks x 3 parts x
    // 2 platforms x 2 kinds = 36 keys, such as maio_key_ios_inter.
    std::string reply = "chd=chd";
    for (const char* net : {"maio", "nend", "admob"})
        for (const char* part : {"_key_", "_zone_", "_per_"})
            for (const char* platform : {"ios", "and"})
                for (const char* kind : {"", "_inter"}) {
                    const std::string key = std::string(net) + part + platform + kind;
                    reply += "&" + key + "=" + key;
                }
    return reply;
}

// The settings expected from that reply, in field order: the three plain parts, the three _inter
// parts, then chd. For nend on ios the first is "nend_key_ios" and the fourth
// "nend_key_ios_inter".
NetworkSettings named(const std::string& net, const std::string& platform) {
    auto k = [&](const char* part, const char* kind) { return net + part + platform + kind; };
    return {k("_key_", ""), k("_zone_", ""), k("_per_", ""), k("_key_", "_inter"), k("_zone_", "_inter"),
            k("_per_", "_inter"), "chd"};
}

TEST(VideoSettings, EachPlatformReadsItsOwnKeysForEveryNetworkAndKind) {
    const std::string reply = everyKeyNamesItself();
    for (const std::string platform : {"ios", "and"}) {
        SCOPED_TRACE(platform);
        // The shares are no numbers, so the language rule leaves every key as it is.
        for (bool japanese : {true, false}) {
            auto s = readVideoSettings(reply, platform == "ios", japanese);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->maio, named("maio", platform));
            EXPECT_EQ(s->nend, named("nend", platform));
            EXPECT_EQ(s->admob, named("admob", platform));
        }
    }
}

TEST(VideoSettings, MissingAndUndefinedValuesAreEmpty) {
    // White space around the whole reply is dropped, and the word "undefined" counts as no value.
    // chd reaches all three networks, even those with no key of their own.
    auto s = readVideoSettings("\r\n maio_key_and=m1&maio_zone_and=undefined&chd=1 \n", false, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->maio, (NetworkSettings{"m1", "", "", "", "", "", "1"}));
    EXPECT_EQ(s->nend, (NetworkSettings{"", "", "", "", "", "", "1"}));
    EXPECT_EQ(s->admob, (NetworkSettings{"", "", "", "", "", "", "1"}));
}

TEST(VideoSettings, AnEmptyReplyGivesNothingAndAMalformedOneFails) {
    for (const char* empty : {"", "   ", "\r\n", " \n \r  \r\n"}) EXPECT_FALSE(readVideoSettings(empty, false, true));
    // In order: a name without "=", an empty pair, a repeated key, an empty name, a broken percent
    // escape, and a page that holds no pair at all.
    for (const char* bad : {"maio_key_and", "a=1&&b=2", "a=1&a=2", "=1", "a=%zz", "<html>404 Not Found</html>"})
        EXPECT_THROW(readVideoSettings(bad, false, true), rt::GameError) << bad;
}

// Off a Japanese device, a kind for which AdMob's share reads as 0 or more is left to AdMob.
TEST(VideoSettings, LanguageRuleBlanksMaioAndNendKeysOfAKindAdmobTakes) {
    struct Case {
        const char* admobShares;  // appended to the reply
        bool japanese;
        bool rewardedBlank, interBlank;
    };
    // An empty share reads as 0 and takes the kind, while an absent share does not, so the rule
    // has to tell the two apart. Negative shares and text such as "12abc" leave the keys alone.
    // Each kind is judged by its own share, and on a Japanese device the rule is off.
    const std::vector<Case> cases = {
        {"&admob_per_P=0", false, true, false},
        {"&admob_per_P=", false, true, false},
        {"&admob_per_P=25", false, true, false},
        {"&admob_per_P=-1", false, false, false},
        {"&admob_per_P=abc", false, false, false},
        {"&admob_per_P=12abc", false, false, false},
        {"", false, false, false},
        {"&admob_per_P_inter=0", false, false, true},
        {"&admob_per_P=0&admob_per_P_inter=40", false, true, true},
        {"&admob_per_P=-5&admob_per_P_inter=", false, false, true},
        {"&admob_per_P=0&admob_per_P_inter=0", true, false, false},
    };
    for (const std::string platform : {"ios", "and"}) {
        for (const Case& c : cases) {
            std::string shares = c.admobShares;
            // Puts the platform in place of the capital P, so "&admob_per_P_inter=0" becomes
            // "&admob_per_and_inter=0". The loop ends because neither "_ios" nor "_and" contains
            // "_P"; the lower-case "_per" does not match.
            for (size_t at; (at = shares.find("_P")) != std::string::npos;) shares.replace(at, 2, "_" + platform);
            SCOPED_TRACE(platform + " " + shares + (c.japanese ? " ja" : " en"));
            std::string reply = "admob_key_P=a&admob_key_P_inter=ai&maio_key_P=m&maio_key_P_inter=mi"
                                "&nend_key_P=n&nend_key_P_inter=ni&maio_zone_P=mz" +
                                shares;
            // The shares were filled in above, so this replaces the marks in the fixed part of the
            // reply.
            for (size_t at; (at = reply.find("_P")) != std::string::npos;) reply.replace(at, 2, "_" + platform);
            auto s = readVideoSettings(reply, platform == "ios", c.japanese);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->maio.key, c.rewardedBlank ? "" : "m");
            EXPECT_EQ(s->nend.key, c.rewardedBlank ? "" : "n");
            EXPECT_EQ(s->maio.key_inter, c.interBlank ? "" : "mi");
            EXPECT_EQ(s->nend.key_inter, c.interBlank ? "" : "ni");
            // Zones and AdMob's own keys stay.
            EXPECT_EQ(s->maio.zone, "mz");
            EXPECT_EQ(s->admob.key, "a");
            EXPECT_EQ(s->admob.key_inter, "ai");
        }
    }
}

TEST(VideoSettings, TheOtherPlatformsSharesDoNotCount) {
    // Read as Android and not Japanese: the share of 0 stands under the ios key, so maio keeps its
    // key.
    auto s = readVideoSettings("maio_key_and=m&admob_per_ios=0", false, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->maio.key, "m");
}

TEST(VideoSettings, PlatformNumberAndWindows) {
    struct Case {
        const char* manufacturer;
        const char* os;
        int32_t number;
        bool networks;
    };
    // The manufacturer chooses the platform first, and the os only separates iPad (3) from other
    // iOS devices (2). That is why a "Desktop" whose os is "iPad" or "Linux" still gets 4. Number
    // 4 alone does not rule out the networks; among these devices only the Windows one lacks them.
    for (const Case& c : std::vector<Case>{{"Adobe iOS", "iPhone OS 12.1 iPad7,5", 3, true},
                                           {"Adobe iOS", "iPhone OS 12.1 iPhone10,3", 2, true},
                                           {"Android Linux", "Linux 4.4.23", 1, true},
                                           {"Some Linux box", "Linux", 1, true},
                                           {"Desktop", "Linux", 4, true},
                                           {"Adobe Windows", "Windows 10", 4, false},
                                           {"Desktop", "iPad", 4, true}}) {
        rt::Device d;
        d.manufacturer = c.manufacturer;
        d.os = c.os;
        EXPECT_EQ(videoPlatformNumber(d), c.number) << c.manufacturer << " / " << c.os;
        EXPECT_EQ(videoNetworksSupported(d), c.networks) << c.os;
    }
    // Both iOS numbers count, phone and iPad alike.
    EXPECT_TRUE(isIOSPlatform(2));
    EXPECT_TRUE(isIOSPlatform(3));
    EXPECT_FALSE(isIOSPlatform(1));
    EXPECT_FALSE(isIOSPlatform(4));
}

}  // namespace
}  // namespace zelko
