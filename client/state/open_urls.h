#pragma once

#include <map>
#include <string>

namespace varnok {

struct Context;

enum class OpenResult {
    opened,      ///< Handed over; nobody waits for the page.
    refused,     ///< Not an absolute http or https address.
    no_browser,  ///< Nothing was there to open it.
    failed,
};

/// "Could not open browser automatically." or "Failed to open browser."; empty once opened.
std::string failure_text(OpenResult result);

/// Opens a web page the platform's way, and says so on the table's message line. Only scheme and host reach
/// the log. UI thread only; it neither blocks nor throws.
OpenResult open_urls(Context& context, const std::string& web_url);

/// This process's environment without the loader and GTK settings that could break another program.
std::map<std::string, std::string> clean_env_for_external_gui();

}  // namespace varnok
