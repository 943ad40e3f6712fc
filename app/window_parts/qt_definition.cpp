/*
 * Builds the caption, font and palette for the program's Qt windows from fixed values, some of
 * them taken from window_definition. Each function returns a fresh value and none depends on
 * another. Font gives the unscaled size from which window_zoom::ScaledFont works.
 */
#include "window_parts/qt_definition.h"

#include "window_parts/utf8.h"

#include <array>

using namespace Qt::StringLiterals;

namespace window_parts::qt_definition {

QString Caption() {
    const QString maker = QString::fromUtf8(BEL_ADVERBS_MAKER_URL);
    const QString topic = FromUtf8(window_definition::Topic);
    // The two spaces only separate, so they are left out when there is nothing before the topic.
    return maker.isEmpty() ? topic : maker + u"  "_s + topic;
}

QFont Font() {
    QFont font(u"Times New Roman"_s, 12);
    // The hint matters only where the named family is not installed: Qt then looks for another
    // serif font.
    font.setStyleHint(QFont::Serif);
    return font;
}

QPalette Palette() {
    struct RoleColour {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    };
    // Keep the size equal to the number of rows. A row too many does not compile, but a missing
    // one would be filled with zeros, and as WindowText is role 0, it would turn that role black
    // in all groups, disabled too.
    static constexpr std::array<RoleColour, 20> colours{{
        {QPalette::Window, window_definition::WindowBackground,
         window_definition::WindowBackground},
        {QPalette::WindowText, qRgb(0, 0, 0), qRgb(80, 80, 80)},
        {QPalette::Base, qRgb(255, 255, 255), qRgb(240, 240, 240)},
        {QPalette::AlternateBase, qRgb(245, 245, 245), qRgb(245, 245, 245)},
        {QPalette::Text, qRgb(0, 0, 0), qRgb(100, 100, 100)},
        {QPalette::PlaceholderText, qRgb(100, 100, 100), qRgb(100, 100, 100)},
        {QPalette::Button, qRgb(240, 240, 240), qRgb(240, 240, 240)},
        {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(100, 100, 100)},
        {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {QPalette::Midlight, qRgb(227, 227, 227), qRgb(227, 227, 227)},
        {QPalette::Mid, qRgb(160, 160, 160), qRgb(160, 160, 160)},
        {QPalette::Dark, qRgb(160, 160, 160), qRgb(160, 160, 160)},
        {QPalette::Shadow, qRgb(105, 105, 105), qRgb(105, 105, 105)},
        {QPalette::Highlight, qRgb(0, 90, 158), qRgb(200, 200, 200)},
        {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(0, 0, 0)},
        {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
        {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
        {QPalette::Link, qRgb(0, 0, 200), qRgb(100, 100, 100)},
        {QPalette::LinkVisited, qRgb(120, 0, 140), qRgb(100, 100, 100)},
    }};
    QPalette palette;
    for (const RoleColour& colour : colours) {
        palette.setColor(QPalette::Active, colour.role, QColor(colour.active));
        // Inactive repeats the active colour, so a window looks the same when it loses activation.
        palette.setColor(QPalette::Inactive, colour.role, QColor(colour.active));
        palette.setColor(QPalette::Disabled, colour.role, QColor(colour.disabled));
    }
    return palette;
}

} // namespace window_parts::qt_definition
