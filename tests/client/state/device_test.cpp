#include <gmock/gmock.h>

#include "client/state/deployment.h"
#include "client/state/table_metrics.h"
#include "tests/support/client/fake_hosts.h"
#include "tests/support/main/log_capture.h"

namespace varnok {
namespace {

using testing::FieldsAre;

TEST(Device, ItsTypeDecidesTheBaseSizes) {
    const test::LogCapture log;
    EXPECT_THAT(base_sizes(detect_device({})), FieldsAre(10, 12.5, 65, 100, 15, 15));
    EXPECT_THAT(log.text(),
                testing::HasSubstr("==== Device type: desktop, Mobile: False, Scale factor: 0.5 ===="));

    test::FakeAndroid android;
    android.width_dp = 499;
    EXPECT_THAT(base_sizes(detect_device(android.host())), FieldsAre(10, 12.5, 65, 80, 15, 15));
    android.width_dp = 500;
    EXPECT_THAT(base_sizes(detect_device(android.host())), FieldsAre(18, 22.5, 117, 180, 27, 27));

    test::FakeIos ios;
    for (const int idiom : {0, 1, 2}) {
        ios.idiom = idiom;
        EXPECT_EQ(detect_device(ios.host()).DEVICE_TYPE, idiom == 1 ? DeviceType::tablet : DeviceType::phone);
    }
}

TEST(Device, OnlyADesktopWithTheDummyDriverHasNoAudio) {
    EXPECT_TRUE(detect_device({}).NO_AUDIO_DRIVER);
    EXPECT_FALSE(detect_device(test::FakeIos().host()).NO_AUDIO_DRIVER);
    setenv("SDL_AUDIODRIVER", "Dummy", 1);
    EXPECT_FALSE(detect_device({}).NO_AUDIO_DRIVER);
}

TEST(Device, FontsFollowOneScaleAndCardsEachAxis) {
    const auto sizes_at = [](WindowSize window) {
        const TableMetrics metrics(base_sizes({}), window);
        return std::array{metrics.font_size, metrics.card_width, metrics.card_height,
                          metrics.overlap_step_width, metrics.overlap_step_height};
    };
    EXPECT_THAT(sizes_at({800, 600}), FieldsAre(12.5, 65, 100, 15, 15));
    EXPECT_THAT(sizes_at({1600, 600}), FieldsAre(25, 130, 100, 30, 15));
    EXPECT_THAT(sizes_at({1600, 300}), FieldsAre(6.25, 130, 50, 30, 7.5));
}

TEST(DefaultLanguage, ADesktopAsksTheEnvironment) {
    EXPECT_EQ(detect_default_language({}), Language::ENG);
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "ZH_tw.UTF-8", 1);
    EXPECT_EQ(detect_default_language({}), Language::CHN);
}

TEST(DefaultLanguage, AMobileSystemDecidesAloneUnlessItFails) {
    test::FakeAndroid android;
    test::FakeIos ios;
    android.language = "zh";
    ios.languages = {"zh-Hant-TW", "en"};
    EXPECT_EQ(detect_default_language(android.host()), Language::CHN);
    EXPECT_EQ(detect_default_language(ios.host()), Language::CHN);

    setenv("LANG", "zh_CN.UTF-8", 1);
    android.language = "en";
    ios.languages.clear();
    EXPECT_EQ(detect_default_language(android.host()), Language::ENG);
    EXPECT_EQ(detect_default_language(ios.host()), Language::ENG);
    android.is_broken = true;
    EXPECT_EQ(detect_default_language(android.host()), Language::CHN);
}

TEST(Deployment, TheEnvironmentOverridesTheBuild) {
    setenv("VARNOK_WEB_BASE", "https://site.test/", 1);
    setenv("VARNOK_OAUTH_BASE", "https://id.test", 1);
    setenv("VARNOK_PROBE", "10.0.0.1:853", 1);
    EXPECT_THAT(read_deployment(),
                FieldsAre("https://site.test", "https://site.test/api", "https://site.test/version/",
                          "https://id.test/o/oauth2/auth", testing::_, FieldsAre("10.0.0.1", 853)));
    setenv("VARNOK_PROBE", "10.0.0.1:70000", 1);
    EXPECT_THROW(read_deployment(), std::invalid_argument);
}

}  // namespace
}  // namespace varnok
