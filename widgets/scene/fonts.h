#pragma once

#include <string>

class QFont;

/// A `font_name` is a font file, as a path or a resource key; the bold face's file gives bold text. An empty
/// name, or a file that cannot be loaded, means the default font.
namespace varnok::ui {

/// Makes these two faces the default font. Needs the application object. False if either cannot be loaded.
bool register_default_font(const std::string& regular_file, const std::string& bold_file);

/// The font of that name, at the nearest whole size.
QFont find_font(const std::string& font_name, double font_size, bool bold = false);

}  // namespace varnok::ui
