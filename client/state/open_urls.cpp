/*
 * Hands a web address to whatever the platform offers for showing it. The address is checked
 * first, then the iOS host, the Android host, xdg-open on Linux and the system browser are
 * considered in that order. Each opener turns exceptions into a result, so a caller only has to
 * look at the `OpenResult`. The xdg-open route starts a separate program and therefore gets an
 * environment rebuilt from this process's own, without the variables that are meant for this
 * process alone.
 */
#include "client/state/open_urls.h"

#include <pwd.h>
#include <unistd.h>

#include <iostream>

#include "client/state/context.h"
#include "client/state/detached_process.h"
#include "client/state/web_address.h"
#include "common/log.h"
#include "platform/system/command.h"

namespace varnok {
namespace {

constexpr Bilingual OPENING_LINK{"Opening link ...", "正在打开链接。。。"};

// The LD_ entries steer the dynamic loader; the others tell GTK and its companion libraries where
// to find modules. Inherited by another program, they could make it load libraries that do not
// match its own.
constexpr std::array PRIVATE_VARIABLES{
    "LD_LIBRARY_PATH",
    "LD_PRELOAD",
    "LD_ASSUME_KERNEL",
    "LD_AUDIT",
    "LD_DEBUG",
    "GIO_EXTRA_MODULES",
    "GTK_PATH",
    "GI_TYPELIB_PATH",
    "GDK_PIXBUF_MODULE_FILE",
    "GDK_PIXBUF_MODULEDIR",
};

OpenResult open_on_ios(IosHost& ios, const std::string& url) try {
    ios.open_url(url);
    return OpenResult::opened;
} catch (const std::exception& error) {
    std::cout << "iOS open_url failed: " << error.what() << std::endl;
    return OpenResult::failed;
}

OpenResult open_on_android(AndroidHost& android, const std::string& url) try {
    android.view(url);
    return OpenResult::opened;
} catch (const std::exception& error) {
    APP_LOG(err, "Android open_url failed: {}", error.what());
    return OpenResult::failed;
}

// True means that the process was started, not that a page appeared. False, whether xdg-open is
// absent or starting it threw, lets `open_urls` go on to the system browser.
bool open_with_xdg_open(const std::string& url) try {
    const std::optional<std::filesystem::path> opener = platform::find_command("xdg-open");
    if (!opener) return false;
    APP_LOG(info, "Using xdg-open at {}", opener->string());
    start_detached({opener->string(), url}, clean_env_for_external_gui());
    return true;
} catch (const std::exception& error) {
    APP_LOG(err, "xdg-open failed: {}", error.what());
    return false;
}

// `origin` serves the log alone; the full address goes only to the browser.
OpenResult open_with_browser(const Host& host, const std::string& url, const std::string& origin) try {
    return host.system_browser(url) ? OpenResult::opened : OpenResult::no_browser;
} catch (const std::exception& error) {
    APP_LOG(err, "Opening the system browser failed for {}: {}", origin, error.what());
    return OpenResult::failed;
}

}  // namespace

std::string failure_text(OpenResult result) {
    if (result == OpenResult::opened) return "";
    return result == OpenResult::no_browser ? "Could not open browser automatically."
                                            : "Failed to open browser.";
}

OpenResult open_urls(Context& context, const std::string& web_url) {
    const std::optional<std::string> origin = web_origin(web_url);
    if (!origin) {
        APP_LOG(warn, "Refused to open an address that is not http or https.");
        return OpenResult::refused;
    }
    APP_LOG(info, "Opening webpage: {}", *origin);
    context.hooks.show_message(OPENING_LINK(context.language()));

    const Host& host = context.host;
    if (host.ios) return open_on_ios(*host.ios, web_url);
    if (host.android) return open_on_android(*host.android, web_url);
    // Unlike the mobile branches, a failure here is not final: the condition is false and the next
    // line still gets its turn.
    if (host.PLAT_FORM == platform::Platform::Linux && open_with_xdg_open(web_url)) return OpenResult::opened;
    return open_with_browser(host, web_url, *origin);
}

std::map<std::string, std::string> clean_env_for_external_gui() {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // Splits at the first equals sign, so "A=b=c" yields the name "A" and the value "b=c".
        // Entries without one are skipped, and for a repeated name `emplace` keeps the first
        // value.
        if (const std::size_t equals = text.find('='); equals != text.npos)
            environment.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    for (const char* name : PRIVATE_VARIABLES) environment.erase(name);

    environment.try_emplace("PATH", "/usr/bin:/bin");
    // `getpwuid` returns null when the user has no entry; HOME then stays unset.
    if (!environment.contains("HOME"))
        if (const passwd* user = getpwuid(getuid())) environment["HOME"] = user->pw_dir;
    return environment;
}

}  // namespace varnok
