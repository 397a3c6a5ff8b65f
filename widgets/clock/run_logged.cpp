/*
 * Calls an action and turns an exception it throws, of whatever type, into an error log entry and
 * a false result.
 */
#include "widgets/clock/run_logged.h"

#include <exception>

#include "common/log.h"

namespace varnok::ui {

bool run_logged(std::string_view what, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LIB_LOG(err, "{} failed with an exception: {}", what, error.what());
    } catch (...) {
        LIB_LOG(err, "{} failed with an exception", what);
    }
    return false;
}

}  // namespace varnok::ui
