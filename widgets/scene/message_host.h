#pragma once

#include <string>

namespace varnok::ui {

class Widget;

/// A widget with a message line, on which the panels that it hosts may leave a word.
class MessageHost {
public:
    virtual ~MessageHost();
    virtual void show_message(const std::string& message) = 0;
};

/// Gives `message` to the nearest ancestor of `guest` that is a host. False if there is none.
bool leave_message(const Widget& guest, const std::string& message);

}  // namespace varnok::ui
