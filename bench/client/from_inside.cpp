#include <malloc.h>

#include <QCoreApplication>
#include <QWidget>
#include <fstream>

#include "bench/client/figures.h"
#include "bench/client/measures.h"
#include "bench/client/sitting.h"
#include "client/round/round_state.h"

namespace varnok::bench {
namespace {

/// A server, and a sign-in that the next start finds.
struct SignedIn : test::WithServer {
    SignedIn() { test::store_sign_in(account); }

    const test::Account account = server.create_account();
};

void report_stall(Sitting& sitting, std::string_view activity) {
    report(fmt::format("Longest stall: {}", activity), quantile(sitting.take_timings(), 1), "ms", 50);
}

void resize(Sitting& sitting, ui::Size size) {
    sitting.act([=](test::UiDriver& user) { user.resize(size); });
}

/// The part of a resize that is not ours: a new backing store, whose every page is touched for the first
/// time.
double bare_resize_milliseconds(QSize size) {
    struct BareWindow : QWidget {
        void paintEvent(QPaintEvent*) override { painted_size = size(); }
        QSize painted_size;
    } window;
    const auto resize_to = [&](QSize wanted) {
        const Stopwatch busy;
        window.resize(wanted);
        window.show();
        while (window.painted_size != wanted) QCoreApplication::processEvents();
        return busy.milliseconds();
    };
    resize_to({800, 600});
    return resize_to(size);
}

/// Presses the button, then each caption as soon as it shows, and closes the popups that are left.
void visit(Sitting& sitting, std::string_view name, const ui::Widget& button,
           std::initializer_list<std::string_view> captions) {
    sitting.press(button);
    for (const std::string_view caption : captions) {
        sitting.watch_until([&] { return sitting.user().find(caption); });
        sitting.press(caption);
    }
    sitting.act([](test::UiDriver& user) {
        while (user.top_popup()) user.top_popup()->dismiss();
    });
    sitting.watch(10);  // Until the buttons take presses again.
    report_stall(sitting, name);
}

void visit_every_popup(Sitting& sitting) {
    const GameScreen& table = sitting.table();
    visit(sitting, "help", *table.help_button, {"Close"});
    visit(sitting, "the tour", *table.help_button, {"Onboarding Tour", "Next", "Skip"});
    visit(sitting, "history", *table.history_button, {"Cancel"});
    visit(sitting, "settings, a theme", *table.settings_button, {"Afternoon", "Evening", "Apply"});
    visit(sitting, "music chooser", *table.settings_button, {"Music"});
    visit(sitting, "avatar chooser", *table.settings_button, {"Player ", "Player 1", "Confirm"});
    visit(sitting, "dashboard", *table.dashboard_button, {"Friends"});
    visit(sitting, "avatar upload", *table.dashboard_button, {"Upload Avatar"});
    visit(sitting, "feedback", *table.dashboard_button, {"Feedback", "Cancel"});
    visit(sitting, "password", *table.dashboard_button, {"Change Password", "Close"});
    visit(sitting, "account deletion", *table.dashboard_button, {"Account", "Delete"});
    visit(sitting, "leaderboard", *table.dashboard_button, {"Friends", "Leaderboard", "Ada (Me)", "Close"});
    visit(sitting, "friends", *table.dashboard_button, {"Friends", "Friends Panel", "Close"});
}

/// Every request is taken and never answered.
void use_a_stalled_server(Sitting& sitting, test::LocalServer& server) {
    const GameScreen& table = sitting.table();
    sitting.start_round(Sitting::Frames::ALL);
    server.clear_requests();
    server.inject({.hold = true, .times = test::Fault::ALWAYS});
    visit(sitting, "server stalled, Save", *table.save_button, {});
    sitting.watch_until([&] { return !server.requests().empty(); });
    visit(sitting, "server stalled, Apply", *table.settings_button, {"Apply"});
    visit(sitting, "server stalled, dashboard", *table.dashboard_button, {});
    visit(sitting, "server stalled, Load", *table.load_button, {});
    visit(sitting, "server stalled, New", *table.new_button, {});
    sitting.watch_until([&] { return !table.login_button->disabled(); });
    visit(sitting, "server stalled, sign-out", *table.login_button, {"Yes"});

    server.clear_faults();
    server.release();
    sitting.watch_until(
        [&] { return table.dashboard_button->disabled() && !table.login_button->disabled(); });
}

/// The friends list of one who has `count` friends, as the server sends it.
std::string friends_answer(int count) {
    Json friends = Json::array();
    for (int id = 1; id <= count; ++id) {
        friends.push_back({{"id", id},
                           {"email", fmt::format("friend.{}@example.com", id)},
                           {"nickname", fmt::format("Friend {}", id)},
                           {"current_level", id % 40 + 1},
                           {"online", id % 3 == 0},
                           {"last_seen", "2026-12-28T21:04:11.123456+00:00"},
                           {"on_table", false}});
    }
    return Json{{"friends", friends}}.dump();
}

/// The most resident memory since the last `forget_peak`.
double peak_resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (double kib = 0; key == "VmHWM:" && status >> kib) return kib / 1024;
    }
    throw std::runtime_error("No VmHWM in /proc/self/status");
}

void forget_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double heap_mib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void measure_frames() {
    Sitting sitting;
    resize(sitting, {1920, 1080});
    sitting.take_timings();
    sitting.press(*sitting.table().new_button);
    sitting.watch_until([&] { return sitting.table().hand_layout->children().size() >= 25; });

    const std::vector<double> frames = sitting.take_timings();
    report(fmt::format("The first deal at 1920x1080: median of {} frames", frames.size()),
           quantile(frames, 0.5), "ms", 4);
    report("  95th percentile", quantile(frames, 0.95), "ms", 4);
    report("  longest", quantile(frames, 1), "ms");
}

void measure_stalls() {
    SignedIn online;
    Sitting sitting;
    const GameScreen& table = sitting.table();
    report_stall(sitting, "splash, sounds and table");
    sitting.play_round(Sitting::Frames::ALL);
    report_stall(sitting, "a whole round and its records");

    sitting.start_round(Sitting::Frames::ALL);
    sitting.watch_until([&] { return sitting.round().state().trick_history.size() == 2; });
    sitting.press(*table.auto_play_button);
    sitting.watch_until([&] { return !table.history_button->disabled(); });
    report_stall(sitting, "the next round's opening");

    for (const ui::Size size : {ui::Size{1280, 720}, {1920, 1080}, {800, 600}}) resize(sitting, size);
    report_stall(sitting, "resizing, up to 1920x1080");
    visit_every_popup(sitting);
    use_a_stalled_server(sitting, online.server);
    visit(sitting, "sign-in", *table.login_button, {"Close"});
    visit(sitting, "language", *table.language_button, {});
    report("To compare: resizing a bare Qt window to 1920x1080", bare_resize_milliseconds({1920, 1080}),
           "ms");
}

void measure_growth() {
    const SignedIn online;
    Sitting sitting;
    const auto play = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            sitting.play_round(Sitting::Frames::FEW);
            sitting.take_timings();
        }
    };
    // At first the caches of pictures and glyphs are still filling.
    const double at_first = heap_mib();
    play(50);
    const double heap = heap_mib(), resident = resident_mib(getpid());
    report("Growth of the heap over the first 50 rounds", heap - at_first, "MiB");
    play(200);
    report("Growth of the heap over the next 200 rounds", heap_mib() - heap, "MiB", 0.25);
    report("Growth of resident memory meanwhile", resident_mib(getpid()) - resident, "MiB");
}

void measure_friends() {
    constexpr int FRIENDS = 50'000;
    SignedIn online;
    const std::string answer = friends_answer(FRIENDS);
    online.server.inject(
        {.path = "/api/friends/", .status = 200, .body = answer, .times = test::Fault::ALWAYS});
    Sitting sitting;
    sitting.press(*sitting.table().dashboard_button);
    for (const std::string_view caption : {"Friends", "Friends Panel"}) {
        sitting.watch_until([&] { return sitting.user().find(caption); });
        if (caption == "Friends") sitting.press(caption);
    }
    sitting.take_timings();
    const double usual = resident_mib(getpid());
    forget_peak();

    const Stopwatch opening;
    sitting.act([](test::UiDriver& user) { user.click("Friends Panel"); });
    const std::string loaded = fmt::format("Loaded {} records", FRIENDS);
    sitting.watch_until(
        [&] { return sitting.user().find(loaded) && sitting.user().find("Friend 1 (Level: 2)"); });
    report(fmt::format("Friends panel with {} friends ({:.1f} MB): until it shows them", FRIENDS,
                       answer.size() / 1e6),
           opening.milliseconds(), "ms");
    report("  longest stall meanwhile", quantile(sitting.take_timings(), 1), "ms", 50);

    const ui::Point middle = sitting.table().window_rect().center();
    sitting.act([&](test::UiDriver& user) { user.scroll(middle, -1e5); });
    sitting.watch_until([&] { return sitting.user().find(fmt::format("Friend {} (Level: 1)", FRIENDS)); });
    report("  longest stall scrolling to the end", quantile(sitting.take_timings(), 1), "ms", 50);
    const double shown = resident_mib(getpid());

    sitting.press("Close");
    report("  longest stall closing it", quantile(sitting.take_timings(), 1), "ms", 50);
    report("  growth of resident memory at its peak", peak_resident_mib() - usual, "MiB", 100);
    report("  growth of resident memory while it is shown", shown - usual, "MiB");
    report("  growth of resident memory after Close", resident_mib(getpid()) - usual, "MiB");
}

}  // namespace varnok::bench
