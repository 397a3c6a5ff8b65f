#pragma once

#include "widgets/scene/label.h"

namespace varnok::ui {

/// A label that always reads markup, and opens the target of a pressed `[ref=...]` zone in the web browser.
class HyperlinkLabel : public Label {
public:
    explicit HyperlinkLabel(const Options& options = {});

    /// Hands `ref` to the system's browser launcher, whatever comes of it.
    static void open_link(const std::string& ref);
};

}  // namespace varnok::ui
