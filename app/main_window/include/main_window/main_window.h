#pragma once

// The program's one window. When it is built, the adverb list List1(0) and
// the three code lists List1(1..3) receive the lexicon's columns and the
// output box Text1(0) its initial text, all from the window's definition.
// When the adverb list's selection changes, List1_Click hands the report
// code the lists (the adverb list through QtListBox) and the output box
// (through QtTextBox); once the report is complete the box is redrawn with
// it.
//
// The whole window can be zoomed, for a projector: Ctrl+plus, Ctrl+minus,
// Ctrl+0 and Ctrl+mouse wheel anywhere in it scale every place, size and the
// font together by the steps of zoom.h. Nothing else changes.
//
// F5, or "Упражнение" in the adverb list's context menu, asks for the
// practice: the window only tells (practiceRequested); the program opens it.
// Ctrl+L, or "Урок…" in the same menu, asks for the lesson's dialog in the
// same way (lessonRequested), and Ctrl+R, or "Резултати…", the teacher's
// window of the class's results (resultsRequested).
//
// While a test is under way beside it, the list is disabled and the box
// says why (setLookupClosed); the report comes back as the test ends.

#include "main_window/qt_controls.h"
#include "report/code_list.h"
#include "report/report.h"
#include "window_parts/lookup_lock.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QLabel;

namespace window_parts {
class OutputBox;
}

namespace main_window {

class AdverbList;

class MainWindow final : public QWidget, public window_parts::LookupLock {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The output box's text exactly as last set, with CR LF line breaks.
    QString outputText() const;

    // The window's scale in per cent, one of zoom::Steps. setZoom takes the
    // largest step not above `percent` at which the window fits the screen,
    // and centres the window again when the step changes.
    void setZoom(int percent);
    int zoom() const;

    void setLookupClosed(const QString& why) override;
    bool lookupClosed() const { return reportWhileClosed.has_value(); }

signals:
    void practiceRequested();
    void lessonRequested();
    void resultsRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void List1_Click(std::int16_t Index);

    void scaleTo(int step);
    void centreOnScreen();

    // Created in this order, which is also the tab order.
    std::array<window_parts::OutputBox*, 1> Text1;
    AdverbList* adverbList; // List1(0), the one list that is shown
    QLabel* Label1;

    QtListBox adverbs;
    std::array<report::CodeList, 3> codeLists; // List1(1..3)
    QtTextBox outputBox;
    report::AdverbReport report;
    bool shownOnce = false;
    int zoomStep = 0;
    // The box's report while a test keeps the lookup closed.
    std::optional<std::string> reportWhileClosed;
    // The character the last step kept at the box's top, and the top line
    // that gave; while the box stays there and its text stays, the next step
    // keeps the same character, so zooming back and forth returns to the
    // same line.
    struct {
        int character = 0;
        int line = -1;
    } boxTop;
};

} // namespace main_window
