/*
 * Brings the process up step by step: Qt's message handler, graphics settings, log file, state, Qt
 * itself, then the application with its signal handling. The application lives in an inner block,
 * so it is destroyed while Qt and the clock driver still exist. A failure noted during the event
 * loop is thrown again only after that block.
 */
#include "client/shell/start_up.h"

#include <QApplication>
#include <exception>
#include <fstream>

#include "client/shell/system_events.h"
#include "client/shell/varnok_app.h"
#include "common/log.h"
#include "platform/envprep/envprep.h"
#include "platform/savefiles/file_logging.h"
#include "widgets/clock/clock_driver.h"

namespace varnok {
namespace {

/// Qt's own messages stay off the console, except the one with which it gives up.
void log_qt_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string text = message.toStdString();
    if (type == QtDebugMsg) {
        APP_LOG(debug, "{}", text);
    } else if (type != QtInfoMsg) {
        APP_LOG(warn, "{}", text);
    }
    if (type != QtFatalMsg) return;
    fmt::print(stderr, "varnok: {}\n", text);
    // Qt aborts once a handler returns from a fatal message. Leaving here gives an ordinary
    // failing status instead, and runs no destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

void restart_log(const std::filesystem::path& log_file) {
    // Opening without append mode empties an existing log. The flush in `std::endl` makes a failed
    // write show in this very test.
    if (!(std::ofstream(log_file) << "--- Starting the game GUI ---" << std::endl))
        throw std::system_error(errno, std::generic_category(), log_file);
}

}  // namespace

int run_client(int argc, char** argv, const Host& host) {
    qInstallMessageHandler(log_qt_message);
    const platform::GraphicsConfig graphics = platform::apply({.platform = host.PLAT_FORM});

    const platform::SaveFiles files = save_files_of(host);
    const platform::FileLogging logging = platform::setup_file_logging(files);
    if (logging.to_file()) restart_log(files.log_file_path());
    files.remove_leftovers();
    if (DEBUG) set_log_level(spdlog::level::debug);

    // This sets environment variables, so it comes before Qt starts threads of its own.
    State state = load_state(host);

    const QApplication qt(argc, argv);
    const ui::ClockDriver clock_driver;
    APP_LOG(info, "==== Starting Varnok... ====");
    int status = EXIT_SUCCESS;
    std::exception_ptr failure;
    {
        VarnokApp app(std::move(state), make_sdl_audio_output(), graphics);
        // Declared after the application, so it goes first, and no signal reaches a window that is
        // being destroyed.
        const SystemEvents system_events(app);
        app.on_start();
        status = QApplication::exec();
        failure = app.failure;
    }
    if (failure) std::rethrow_exception(failure);
    APP_LOG(info, "==== Varnok has exited. ====");
    return status;
}

}  // namespace varnok
