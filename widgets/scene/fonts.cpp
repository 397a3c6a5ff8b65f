#include "widgets/scene/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <cmath>
#include <map>

#include "common/log.h"
#include "widgets/scene/qt_bridge.h"
#include "widgets/scene/resource_file.h"

namespace varnok::ui {
namespace {

struct Face {
    QString family;
    bool bold;
};

std::optional<Face> load_face(const std::string& font_name) {
    if (const auto path = resource_file(font_name)) {
        const QString file = to_qt(path->native());
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        // The name says it without reading megabytes of glyphs.
        if (!families.empty()) return Face{families.front(), to_qt(path->stem().native()).endsWith("Bold")};
    }
    LIB_LOG(warn, "Cannot load the font {}", font_name);
    return std::nullopt;
}

/// Qt's font database belongs to the process, and would take the same file any number of times.
const std::optional<Face>& face_of(const std::string& font_name) {
    static std::map<std::string, std::optional<Face>> loaded;
    const auto [entry, is_new] = loaded.try_emplace(font_name);
    if (is_new) entry->second = load_face(font_name);
    return entry->second;
}

}  // namespace

bool register_default_font(const std::string& regular_file, const std::string& bold_file) {
    const auto& regular = face_of(regular_file);
    if (!regular || !face_of(bold_file)) return false;
    QApplication::setFont(QFont(regular->family));
    return true;
}

QFont find_font(const std::string& font_name, double font_size, bool bold) {
    QFont font = QApplication::font();
    if (!font_name.empty()) {
        if (const auto& face = face_of(font_name)) {
            font.setFamilies({face->family});
            bold |= face->bold;
        }
    }
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font_size))));
    // Text then has the same measures at every pixel ratio.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace varnok::ui
