#include "class_link_window.h"

#include "lesson/texts.h"
#include "qr_code_view.h"
#include "window_parts/utf8.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson_dialog {

ClassLinkWindow::ClassLinkWindow(const QString& title, const QString& link, QWidget* parent)
    : QDialog(parent)
    , heading(new QLabel(title, this))
    , hint(new QLabel(window_parts::FromUtf8(lesson::ClassLinkHint), this)) {
    setObjectName(u"classLink"_s);
    setWindowTitle(title);
    // Black on white, whatever the palette: what a camera reads best.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, Qt::white);
    plain.setColor(QPalette::WindowText, Qt::black);
    setPalette(plain);
    setAutoFillBackground(true);

    heading->setObjectName(u"classLinkTitle"_s);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    // The words as large as the screen it fills, to be read from the back
    // too.
    const int room = (parent ? parent->screen() : screen())->availableGeometry().height();
    QFont large = font();
    large.setBold(true);
    large.setPixelSize(std::max(12, room / 18));
    heading->setFont(large);
    QFont small = font();
    small.setPixelSize(std::max(12, room / 36));
    hint->setFont(small);

    // Side by side on a projector's wide screen, so the code has its whole
    // height.
    auto* row = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    column->addStretch();
    column->addWidget(heading);
    // A link too long for any code (it never is: a lesson is short) shows
    // the title alone.
    if (const std::optional<qr_code::Code> code = qr_code::Encode(link.toStdString())) {
        auto* view = new QrCodeView(*code, this);
        view->setObjectName(u"classLinkCode"_s);
        view->setAccessibleName(window_parts::FromUtf8(lesson::ClassLinkCodeName));
        view->setAccessibleDescription(link);
        row->addWidget(view, 2);
    }
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);
    column->addStretch();
}

} // namespace lesson_dialog
