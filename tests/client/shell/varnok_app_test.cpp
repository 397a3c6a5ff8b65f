/*
 * Runs the whole application in-process on simulated time and checks its life from splash to
 * table, through pause and resume, to closing. launch() leaves it at the splash, where a test can
 * step through the timing or interfere, and await_table() carries it on to the table. The first
 * tests run without a network; those of SignedInStart use a test server that can hold, spoil or
 * drop its answers. Many tests prepare the saved records first, since these decide language, name
 * and sign-in at launch.
 */
#include <QGraphicsView>

#include "client/state/calendar.h"
#include "common/files.h"
#include "tests/support/app/app_test.h"
#include "tests/support/client/fake_hosts.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"
#include "widgets/scene/animation.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using OfflineStart = test::AppTest;

TEST_F(OfflineStart, AFreshHomeGoesFromAnAnimatedSplashToTheTableInTheSystemsLanguage) {
    setenv("LANG", "zh_CN.UTF-8", 1);
    launch();
    EXPECT_TRUE(user->shows("没有网络连接。\n离线模式下有些功能不可用。"));
    EXPECT_EQ(context().files.load_params()["language"], "CHN");
    user->snapshot("splash_chn");

    time.run_for(0.5);
    EXPECT_GT(app->splash_screen.logo_splash->frame(), 0);
    // Brings the total to 1.09 seconds, just before the splash ends; the next 0.02 seconds take it
    // past the end. The sounds are loaded in that last step and not while the logo is moving.
    time.run_for(0.59);
    EXPECT_EQ(app->sm.current(), "splash");
    EXPECT_FALSE(context().sounds.is_loaded(Effect::deal));
    time.run_for(0.02);
    EXPECT_TRUE(app->sm.is_sliding());
    EXPECT_TRUE(context().sounds.is_loaded(Effect::deal));
    await_table();
    EXPECT_TRUE(user->find(context().texts.new_button_text));

    // The language was recorded at the first launch, so a changed system language must not
    // override it.
    setenv("LANG", "en_US.UTF-8", 1);
    launch();
    EXPECT_FALSE(context().settings.IS_FIRST_TIME_RUN);
    EXPECT_EQ(context().language(), Language::CHN);
}

TEST_F(OfflineStart, GarbageInEveryRecordStillReachesTheTable) {
    const platform::SaveFiles files;
    // Covers the settings, the meta data, the game state and the stored tokens. The bytes are not
    // valid JSON, so each reader has to fall back to its defaults.
    for (const auto& file : {files.params_path(), files.meta_data_path(), files.game_state_path(),
                             test::home_dir() / ".secure_tokens.dat"})
        test::write_file(file, "\x80\x04garbage");
    start();
    EXPECT_EQ(context().settings.params.nickname, "Player");
    EXPECT_EQ(table().message_label->text(), "No internet connection.");
}

TEST_F(OfflineStart, AnEmptyNicknameShowsAnEmptyLineAndStaysEmpty) {
    test::save_returning_player();
    const platform::SaveFiles files;
    Json record = files.load_params();
    record["nickname"] = "";
    files.save_params(record);
    start();
    EXPECT_EQ(table().player_name_label[0]->text(), "");
    EXPECT_EQ(context().settings.params.nickname, "");

    // The second launch reads what the first run left behind, so a default name that had been
    // written back in between would show here.
    launch();
    await_table();
    EXPECT_EQ(files.load_params()["nickname"], "");
    EXPECT_EQ(table().player_name_label[0]->text(), "");
}

TEST_F(OfflineStart, TheSplashsAddressOpensTheSiteInThePlayersLanguage) {
    // The address is written under another name and then moved into place. The test polls for
    // "opened", so it cannot find the file half written.
    test::stub_command("xdg-open", R"(echo "$1" >"$HOME/seen" && mv "$HOME/seen" "$HOME/opened")");
    test::save_returning_player(Language::CHN);
    launch();
    user->click("http://127.0.0.1:1");
    EXPECT_TRUE(test::eventually([] { return exists(test::home_dir() / "opened"); }));
    // A player with Chinese gets the language added to the address; the label on the splash shows
    // it without.
    EXPECT_EQ(read_file(test::home_dir() / "opened"), "http://127.0.0.1:1?lang=zh-hans\n");

    // On iOS the address must be plain text, so its label has no markup and nothing to click. The
    // splash is built directly, as no start is needed for this.
    context().host.PLAT_FORM = platform::Platform::IOS;
    EXPECT_FALSE(test::UiDriver::all<ui::Label>(*ui::make<SplashScreen>(context(), "ios")).front()->markup());
}

TEST_F(OfflineStart, WithoutAnAudioDeviceNothingLoadsAndTheTableWarns) {
    has_audio_device = false;
    start();
    EXPECT_FALSE(context().sounds.is_loaded(Effect::deal));
    EXPECT_THAT(user->texts(*user->top_popup()),
                ElementsAre("Sound Device", "No audio device found. Sound effects are disabled.", "OK"));
    user->snapshot("no_audio");
}

TEST_F(OfflineStart, TheWindowHasItsIconAndObeysTheGraphicsSettings) {
    test::save_returning_player();
    // Builds the application by hand, because the graphics settings have to be passed in when it
    // is created.
    const auto open = [this](const platform::GraphicsConfig& graphics) -> QWidget& {
        app.emplace(load_state(), std::make_unique<test::FakeAudio>(audio), graphics);
        app->window.show();
        time.settle();
        return app->window.view();
    };

    const QWidget& fixed = open({.borderless = true, .resizable = false, .maxfps = 10});
    EXPECT_FALSE(fixed.windowIcon().pixmap(32).isNull());
    EXPECT_TRUE(fixed.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Equal limits leave the window no room to be resized.
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
    int frames = 0;
    ui::tween(app->sm, 0.5, ui::Easing::LINEAR, [&](double) { ++frames; });
    time.run_for(1);
    // At 10 frames per second the steps are 0.1 seconds apart, so a tween of 0.5 seconds gets 5 of
    // them; the rest of the second adds none.
    EXPECT_EQ(frames, 5);

    // Replaces the application and with it the first window, so the reference named fixed must not
    // be used from here on.
    EXPECT_TRUE(open({.fullscreen = true, .resizable = false}).isFullScreen());
    EXPECT_EQ(app->window.size(), ui::screen_size());
    EXPECT_EQ(context().metrics.window.height, ui::screen_size().height);
}

TEST_F(OfflineStart, TheTableIsBuiltOnceAndFollowsTheWindow) {
    start();
    const GameScreen* first = &table();
    app->load_gui_single();
    EXPECT_EQ(&table(), first);

    // At 1.5 the window is 1200 by 900 and the font 18.75; going back to 1.0 must give 12.5 again,
    // so the size follows the window and does not build up.
    for (const double scale : {1.5, 1.0}) {
        user->resize({800 * scale, 600 * scale});
        time.run_for(0.1);
        EXPECT_EQ(table().message_label->font_size(), 12.5 * scale);
    }
}

TEST_F(OfflineStart, ClosingDuringTheDealEndsTheRoundAndItsSound) {
    start();
    user->click(*table().new_button);
    // Waits until cards are being dealt, so that the window closes in mid-round with a sound
    // looping.
    ASSERT_TRUE(time.run_until([&] { return audio.looping.contains("deal"); }, 10));
    app->window.close();
    const std::string message = table().message_label->text();
    // Far longer than the deal: a step of the round that was still scheduled would change the
    // message or start a sound in this time.
    time.run_for(120);
    EXPECT_THAT(audio.looping, IsEmpty());
    EXPECT_EQ(table().message_label->text(), message);
}

TEST_F(OfflineStart, ClosingDuringTheSplashLeavesNothingToRun) {
    test::save_returning_player();
    launch();
    // Set up after the launch, so that it holds just what is logged from the closing on.
    const test::LogCapture log;
    app->window.close();
    // Goes well past the 1.1 seconds of the splash, when the sounds would load and the table would
    // appear.
    time.run_for(5);
    quit();
    EXPECT_EQ(log.text(), "info ==== Bye! See you next time! ====\n");
}

TEST_F(OfflineStart, AResumeHandsOverAWaitingSignInsRedirectOnce) {
    start();
    const std::string redirect = "com.googleusercontent.apps.123:/oauth2redirect?code=1";
    std::vector<std::string> handed_over;
    context().hooks.on_deep_link_url = [&](const std::string& url) { handed_over.push_back(url); };
    // Returns what this one resume handed over and empties the list for the next.
    const auto resume = [&] {
        app->on_resume();
        time.settle();
        return std::exchange(handed_over, {});
    };
    // Run once for each platform, with leave() storing a link the way that system does. The order
    // matters: the link is left once and must survive both the resume with no sign-in waiting and
    // the one with a failing platform, so that the third can deliver it.
    const auto check = [&](auto& system, auto leave) {
        context().host = system.host();
        leave(redirect);
        EXPECT_THAT(resume(), IsEmpty()) << "no sign-in is waiting";
        context().account.oauth_in_progress = system.is_broken = true;
        EXPECT_THAT(resume(), IsEmpty()) << "the platform fails";
        system.is_broken = false;
        EXPECT_THAT(resume(), ElementsAre(redirect));
        // Delivery ends the wait. The flag is set again at once, so that the empty result of the
        // next resume is due to the link being gone and not to the flag.
        EXPECT_FALSE(std::exchange(context().account.oauth_in_progress, true));
        EXPECT_THAT(resume(), IsEmpty()) << "it was consumed";
        // An address that is not the redirect is not handed over, and the sign-in goes on waiting.
        leave("https://elsewhere.test/");
        EXPECT_THAT(resume(), IsEmpty());
        EXPECT_TRUE(std::exchange(context().account.oauth_in_progress, false));
    };
    test::FakeAndroid android;
    check(android, [&](const std::string& url) { android.intent = url; });
    test::FakeIos ios;
    check(ios, [&](const std::string& url) { ios.defaults[IosHost::PENDING_DEEP_LINK_KEY] = url; });
}

class SignedInStart : public test::OnlineAppTest {
protected:
    // Prepares the server and the saved records before a test starts the application. The
    // profile's last sign-in was yesterday, on the fourth day in a row, so a start today makes it
    // the fifth.
    SignedInStart() {
        server.set_profile(ada, {{"avatar", "avatar_9.png"},
                                 {"consecutive_login_days", 4},
                                 {"last_login_date", iso_date(today_utc() - std::chrono::days(1))}});
        test::save_returning_player();
        test::store_sign_in(ada);
    }

    /// The calls about the profile and the parameters since the last time, each with its body.
    std::vector<std::string> account_calls() {
        std::vector<std::string> calls;
        for (const auto& request : server.requests())
            if (contains(request.path, "profile") || contains(request.path, "gameparams"))
                calls.push_back(request.path + (request.body.empty() ? "" : request.json().dump()));
        // Forgets what was returned, so that the next call reports just what came after this one.
        server.clear_requests();
        return calls;
    }

    bool has_sockets(int count) {
        // Polls, because the server notices a socket opening or closing some time after the
        // application acts.
        return test::eventually([&] { return server.open_sockets() == count; });
    }

    const test::Account ada = server.create_account();
};

TEST_F(SignedInStart, YesterdaysSignInEarnsTheBonusOncePerDay) {
    start();
    // Four days and today make 5, which earns 500 exp. The profile is fetched again after the
    // update and the bonus, so the table shows the new figures.
    EXPECT_THAT(account_calls(), ElementsAre("/api/dataprofile/",
                                             R"(/api/profile/update/{"last_login_date":")" +
                                                 iso_date(today_utc()) + R"(","consecutive_login_days":5})",
                                             R"(/api/profile/progress/{"bonus_exp":true})",
                                             "/api/dataprofile/", "/api/gameparams/"));
    EXPECT_EQ(table().message_label->text(), "Consecutive login 5 days, bonus 500 exp awarded!");
    EXPECT_EQ(context().account.player_records.current_exp, 500);
    EXPECT_TRUE(user->find("Ada"));

    start();
    // On the same day the update and the bonus are left out, while the profile is still read
    // twice.
    EXPECT_THAT(account_calls(), ElementsAre("/api/dataprofile/", "/api/dataprofile/", "/api/gameparams/"));
    EXPECT_EQ(table().message_label->text(), "");
}

TEST_F(SignedInStart, TheTableAppearsWhateverTheServerAnswers) {
    for (const test::Fault& fault :
         {test::Fault{.status = 500}, {.status = 200, .body = "[1]"}, {.drop = true}}) {
        // Removes the fault of the previous pass, which was set to last for ever and would hide
        // the next one.
        server.clear_faults();
        test::Fault always = fault;
        always.times = test::Fault::ALWAYS;
        server.inject(always);
        start();
        EXPECT_FALSE(context().account.IS_LOGGED_IN);
        EXPECT_THAT(server.requests("/api/gameparams/"), IsEmpty());
    }
}

TEST_F(SignedInStart, AKickDuringTheSplashIsNotUndoneByTheRunningCheck) {
    // Keeps the sign-in check unanswered, so that the kick arrives while it is still running.
    server.inject({.path = "/api/dataprofile/", .hold = true});
    launch();
    time.run_for(1.4);
    time.advance(0.1);
    // The kick needs an open presence socket, and the race needs the profile request under way;
    // both are made sure of here.
    ASSERT_TRUE(server.await_requests("/api/dataprofile/") && has_sockets(1));
    server.close_sockets(services::PresenceWebSocketManager::CODE_KICKED);
    ASSERT_TRUE(time.wait_until([&] { return user->shows("Multiple Login"); }));
    user->snapshot("kicked");

    // The held answer now arrives with a valid profile, too late: the player must stay signed out,
    // keep the default name and get no bonus.
    server.release();
    await_table();
    EXPECT_FALSE(context().account.IS_LOGGED_IN);
    EXPECT_EQ(context().settings.params.nickname, "Player");
    EXPECT_THAT(server.requests("/api/profile/progress/"), IsEmpty());
}

TEST_F(SignedInStart, ASlowVersionAnswerHoldsNothingUpAndStillReachesTheTable) {
    // Without tokens the start makes no sign-in check, so the version request is the one thing
    // that could hold it up.
    services::make_token_storage()->clear();
    server.inject({.path = "/version/", .status = 200, .body = "9.9", .hold = true});
    launch();
    ASSERT_TRUE(server.await_requests("/version/"));
    time.advance(2);
    // The table is reached while the version answer is still held back; the notice then has to
    // appear on the table instead of the splash.
    EXPECT_EQ(app->sm.current(), "single_player");

    server.release();
    time.settle();
    EXPECT_TRUE(user->shows("A new version 9.9 is available"));
}

TEST_F(SignedInStart, PresenceRestsDuringAPause) {
    start();
    ASSERT_TRUE(has_sockets(1));
    // A pause closes the socket and a resume opens a single new one, so pauses do not pile up
    // connections. Quitting closes it as well.
    app->on_pause();
    EXPECT_TRUE(has_sockets(0));
    app->on_resume();
    EXPECT_TRUE(has_sockets(1));
    quit();
    EXPECT_TRUE(has_sockets(0));
}

}  // namespace
}  // namespace varnok
