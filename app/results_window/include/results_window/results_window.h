#pragma once

// The teacher's window of the class's results ("Резултати…", Ctrl+R): open
// the lesson, then add the results handed in, as files (several at once, a
// folder, dropped on the window) or as codes pasted from the class's chat
// in any text around them. The table shows a row per result and a column
// per adverb, ✓ or ✗, the pupil's answer in the cell's tooltip and its
// accessible description (Orca reads no tooltips); below it, what the class
// missed, the most missed first, and the results listed apart with their
// lines. The table is made afresh from what was added: it copies as tabs
// and saves as .xlsx. Every rule is results::'s; the window shows.

#include "lesson/lesson.h"
#include "lesson_files/save_path.h"
#include "results/class_table.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace results_window {

class ResultsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    // A lesson file, for the table; the line says why one cannot be read.
    void openLesson(const QString& path);
    // Result files, and the result files of each folder; a lesson among
    // them is opened.
    void addPaths(const QStringList& paths);
    // Every code in the text.
    void addCodes(const QString& text);

    const results::ClassTable& table() const { return shown; }
    // The zoom step (one of zoom::Steps): the owner's when opened, then
    // Ctrl+plus, Ctrl+minus and Ctrl+0 as in the other windows.
    int zoom() const { return step; }
    // What the window last said, on screen and to a screen reader.
    QString said() const;
    void setSavePathAsker(lesson_files::SavePathAsker asker);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void chooseLesson();
    void chooseFiles();
    void chooseFolder();
    void copyTable();
    void saveTable();
    void rebuild();
    void fillTable();
    void say(const QString& line);
    void add(results::HandedIn handed);
    void setZoom(int next);

    std::optional<lesson::Lesson> lesson;
    std::vector<results::HandedIn> handedIn;
    std::size_t codes = 0;
    results::ClassTable shown;
    lesson_files::SavePathAsker asker;
    int step;
    QLabel* lessonLine;
    QPlainTextEdit* pasted;
    QComboBox* sortBy;
    QTableWidget* grid;
    QListWidget* misses;
    QListWidget* apart;
    QLabel* status;
};

// The results window of `owner`, made the first time and shown, raised and
// given the keyboard, with `paths` added (a lesson among them opened).
ResultsWindow* OpenResults(QWidget& owner, const QStringList& paths = {});

} // namespace results_window
