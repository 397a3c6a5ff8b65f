#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "client/state/context.h"

/// What the client asks and tells the server once per start, whoever is signed in.
namespace varnok {

/// In the background, and only if a fresh probe succeeds: compares versions, and then reports the
/// installation.
void check_in(Context& context);
/// The same, with the network calls run on `jobs`.
void check_in(Context& context, ui::JobRunner& jobs);

/// The trimmed answer; nothing, and a warning in the log, for any failure. Blocks for up to 5 s.
std::optional<std::string> fetch_server_version(const std::string& url, std::stop_token stop = {});

/// Sets and shows the new-version notice if the first three parts of the two versions differ as texts.
void version_message(Context& context, const std::string& server_version);

}  // namespace varnok
