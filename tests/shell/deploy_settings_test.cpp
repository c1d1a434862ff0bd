/*
 * Loads deploy settings from the shipped file, from a custom file and from damaged ones, and
 * checks the values or the reason for the refusal. Load hands back an optional and fills an error
 * text, while a GameSession takes the path through its options and makes the result the current
 * settings. Files written by the tests go to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameSession.h"
#include "engine/core/Application.h"
#include "services/DeploySettings.h"
#include "tests/support/TempFolder.h"

namespace {

class DeploySettingsTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder{"deploy"};
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto file = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Writing the same name again replaces the old content.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(DeploySettingsTest, ShippedFileHasEverySetting) {
    std::string error;
    const auto settings = services::DeploySettings::Load(services::DeploySettings::DefaultFile(), error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->adSdkKey.size(), 86u);
    for (const auto* unit : {&settings->bannerUnitId, &settings->interstitialUnitId, &settings->appOpenUnitId,
                             &settings->rewardedUnitId, &settings->mrecUnitId})
        EXPECT_FALSE(unit->empty());
    EXPECT_TRUE(settings->privacyPolicyUrl.starts_with("https://"));
    EXPECT_TRUE(settings->storePagePrefix.starts_with("https://"));
}

TEST_F(DeploySettingsTest, ConfigOptionReplacesTheShippedFile) {
    std::string error;
    // This keeps the shipped values for the last check, which shows that the custom address
    // differs from the shipped one and so must have come from the custom file.
    auto settings = *services::DeploySettings::Load(services::DeploySettings::DefaultFile(), error);
    const auto custom = Write("custom.json", R"({"adSdkKey":"k","adUnits":{"banner":"b","interstitial":"i",
        "appOpen":"a","rewarded":"r","mrec":"m"},"storePagePrefix":"https://s/","privacyPolicyUrl":"https://p/x"})");
    app::GameOptions options;
    options.config = custom;
    // The session is built before the checks because its constructor is what puts the custom file
    // in force.
    app::GameSession game(options);
    EXPECT_EQ(services::DeploySettings::Current().privacyPolicyUrl, "https://p/x");
    EXPECT_EQ(services::DeploySettings::Current().interstitialUnitId, "i");
    EXPECT_NE(settings.privacyPolicyUrl, "https://p/x");
}

TEST_F(DeploySettingsTest, BrokenFilesAreRefusedWithAReason) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // Broken text and a valid array get the same reason, since both lack an object at the top. The
    // nested cases sit in two places, as adUnits itself and as one unit inside it, and both 100000
    // and 100 levels pass the limit of 64.
    const Case cases[] = {
        {"not json", "is not a JSON object"},
        {"[1, 2]", "is not a JSON object"},
        {R"({"adSdkKey":"k"})", "adUnits"},
        {R"({"adSdkKey":5,"adUnits":{}})", "type"},
        // Printing or copying a value this deep would overflow the stack.
        {R"({"adSdkKey":"k","adUnits":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nests deeper than 64 levels"},
        {R"({"adSdkKey":"k","adUnits":{"banner":)" + std::string(100, '[') + std::string(100, ']') + "}}",
         "nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(services::DeploySettings::Load(Write("bad.json", c.text), error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(services::DeploySettings::Load(folder / "missing.json", error));
    app::GameOptions options;
    options.config = Write("bad.json", "{");
    // Load reports a bad file through its return value, but a session cannot be built without
    // settings, so there the same failure becomes an exception.
    EXPECT_THROW(app::GameSession{options}, std::runtime_error);
}

}  // namespace
