/*
 * Installs the program, moves the installed tree, and plays from a first start to the deal with
 * clicks and keys on a virtual display. SetUp first walks the same screens inside this process and
 * keeps a picture of each, with the places of its controls. The test then waits until the display
 * resembles such a picture and clicks at the remembered places. The log, the local server and the
 * token storage supply the evidence that pixels cannot give.
 */
#include <QImage>

#include "common/files.h"
#include "tests/support/app/app_test.h"
#include "tests/support/display/virtual_display.h"
#include "tests/support/main/sandbox.h"

namespace varnok::test {
namespace {

namespace fs = std::filesystem;

/// What the window looks like at some moment, and where the things to click on are.
struct Scene {
    QImage picture;
    std::map<std::string, QPoint> places;
};

/// The share of the pixels that differ by more than the rendering of a text can explain.
double difference(const QImage& a, const QImage& b) {
    // Pictures of unequal size count as wholly different, which also keeps the loop below from
    // reading outside `b`.
    if (a.size() != b.size()) return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24;
    // The factor 1.0 makes this a division of floating-point numbers. Whole numbers would give 0
    // for every share below 1.
    return 1.0 * differing / (a.width() * a.height());
}

/// From outside, a program shows nothing but pixels. So a first start is rehearsed in this process, to learn
/// what each screen looks like and where its controls are.
class InstalledGame : public OnlineAppTest {
protected:
    // Visits the tour, the empty table and the sign-in form in the order in which the test will
    // meet them. The virtual time run before each picture lets the screen come to rest, since a
    // picture taken in mid-animation would match nothing later.
    void SetUp() override {
        launch();
        await_table();
        time.run_for(2);
        tour = scene({{"Skip", &user->get("Skip")}});
        user->click("Skip");
        time.run_for(1);
        empty_table = scene({{"Sign in", table().login_button}, {"New", table().new_button}});
        user->click(*table().login_button);
        time.run_for(1);
        const auto inputs = user->all<ui::TextInput>();
        form = scene({{"email", inputs.at(0)},
                      {"password", inputs.at(1)},
                      {"Register", &user->get("Register")},
                      {"Login", &user->get("Login")}});
        quit();
        // The rehearsal has left files behind. Without this the installed program would not find a
        // first start, and the requests made so far would satisfy the test's own waits.
        fs::remove_all(files.ensure_dir());
        server.clear_requests();
    }

    Scene scene(const std::map<std::string, const ui::Widget*>& controls) {
        Scene scene{user->grab()};
        for (const auto& [name, control] : controls) {
            const ui::Point center = control->window_rect().center();
            // Widgets measure y upwards from the bottom of the window, the display downwards from
            // the top. In a window 720 high, a centre at y = 700 lies at 20 in the picture.
            scene.places[name] = QPointF(center.x, app->window.height() - center.y).toPoint();
        }
        return scene;
    }

    /// Installs into one place and moves the tree to another.
    static fs::path install() {
        // Once the tree has moved, a path to the install prefix that was fixed at build or install
        // time leads nowhere. The program must find its parts from where it now stands.
        run({"cmake", "--install", program_dir().parent_path(), "--prefix", home_dir() / "installed"});
        fs::rename(home_dir() / "installed", home_dir() / "moved");
        return home_dir() / "moved";
    }

    [[nodiscard]] bool sees(const Scene& scene) const {
        // Up to two pixels in a hundred may differ, and the display is looked at repeatedly, since
        // the other process draws in its own time.
        return eventually([&] { return difference(display.look(), scene.picture) < 0.02; });
    }

    [[nodiscard]] bool logs(std::string_view text) const {
        return eventually([&] { return contains(log(), text); });
    }

    // Until the program has created its log this is the empty text, so that `logs` can go on
    // waiting.
    std::string log() const { return read_file(files.log_file_path()).value_or(""); }

    const platform::SaveFiles files;
    VirtualDisplay display;
    Scene tour, empty_table, form;
};

TEST_F(InstalledGame, FromTheFirstStartToTheDeal) {
    const fs::path prefix = install();
    // Adding a library to the installation, or dropping one, changes this count.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix / "lib"), {}), 12);
    // The child inherits this environment, so changes to it must come before the start. The Qt
    // platform chosen for this process must not reach the child, which has to draw on the virtual
    // display.
    unsetenv("QT_QPA_PLATFORM");
    stub_command("pactl", "echo 'Sink #0 speakers'");
    // The disk driver of SDL writes the samples to a file instead of a sound device, and /dev/null
    // discards them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const fs::path errors = home_dir() / "stderr";
    // Started from the root directory, the program cannot lean on files that happen to lie in the
    // working directory.
    ChildProcess game({"env", "--chdir=/", prefix / "bin/varnok"}, errors);

    ASSERT_TRUE(sees(tour)) << log();
    EXPECT_THAT(log(), testing::HasSubstr((prefix / "bin/VarnokCode").string()));
    // The names must be those given in SetUp: for an unknown one the map would quietly supply the
    // point (0, 0).
    display.click(tour.places["Skip"]);
    ASSERT_TRUE(sees(empty_table));

    display.click(empty_table.places["Sign in"]);
    ASSERT_TRUE(sees(form));
    display.click(form.places["email"]);
    display.type("grace@example.com");
    display.click(form.places["password"]);
    display.type("Hopper-1906");
    display.click(form.places["Register"]);
    ASSERT_TRUE(server.await_requests("/api/register/"));
    display.click(form.places["Login"]);
    // The picture of the empty table was taken signed out, so seeing it again shows only that the
    // form has closed. The open socket is what tells of the sign-in.
    ASSERT_TRUE(eventually([&] { return server.open_sockets() == 1; })) << log();
    ASSERT_TRUE(sees(empty_table));

    display.click(empty_table.places["New"]);
    ASSERT_TRUE(logs("Dealing cards"));
    // The limit is twice the difference that `sees` tolerates, so a picture that still passes for
    // the empty table cannot pass for a deal.
    EXPECT_TRUE(eventually([&] { return difference(display.look(), empty_table.picture) > 0.04; }))
        << "no cards appear";

    display.close_window();
    EXPECT_EQ(game.wait(), 0) << *read_file(errors);
    EXPECT_THAT(log(), testing::EndsWith("Varnok has exited. ====\n"));
    EXPECT_THAT(log(), testing::Not(testing::ContainsRegex("ERROR|Hopper-1906")));
    // The child stored the token, and this process reads it back from the same storage.
    EXPECT_NE(services::make_token_storage()->load().refresh, "");
}

}  // namespace
}  // namespace varnok::test
