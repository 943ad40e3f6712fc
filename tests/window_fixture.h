#pragma once

#include "main_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// A freshly built main window, shown and active on the offscreen platform.
struct OpenWindow {
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();

    bool open() {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename Widget> Widget* control(const QString& name) const {
        return window->findChild<Widget*>(name);
    }
    QListWidget* adverbList() const { return control<QListWidget>(QStringLiteral("List1_0")); }
    QPlainTextEdit* outputBox() const { return control<QPlainTextEdit>(QStringLiteral("Text1_0")); }
};

// A report as the window shows it: the box draws each CR LF as one break.
inline QString shownAs(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
