#include "window_accessibility.h"

#include "main_window/main_window.h"
#include "window_parts/output_box.h"
#include "window_parts/output_box_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace main_window {

namespace {

// A frame (the window role) whose children are the shown controls only.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(shownControls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList controls = shownControls();
        return index >= 0 && index < controls.size()
                   ? QAccessible::queryAccessibleInterface(controls[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(shownControls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Shown once the window is: hidden controls are not part of the window a
    // pupil meets, so they are not in its tree either.
    QWidgetList shownControls() const {
        QWidgetList controls;
        for (QObject* object : widget()->children()) {
            QWidget* control = qobject_cast<QWidget*>(object);
            if (control && !control->isWindow() && control->isVisibleTo(widget())) {
                controls.append(control);
            }
        }
        return controls;
    }
};

// Qt names each class with its namespace, as its meta-object does.
QAccessibleInterface* windowAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1StringView(MainWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1StringView(window_parts::OutputBox::staticMetaObject.className())) {
        return new window_parts::OutputBoxAccessible(static_cast<window_parts::OutputBox*>(object));
    }
    return nullptr;
}

} // namespace

void InstallWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace main_window
