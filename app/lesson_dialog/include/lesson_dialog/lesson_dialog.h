#pragma once

// The dialog in which a teacher makes a lesson: its title, the adverbs
// ticked (in the order ticked), buttons that tick every adverb
// of one kind or one meaning, the mode and the number of questions. It
// saves the lesson file, writes the worksheet and starts the practice on
// the lesson; the rules are lesson::Check's, the words lesson/picks.h's.
// With the web page's address set (kept per user: the program's one
// setting), it gives the link that opens the lesson there.
//
// Each message (saved, written, what is missing) is put in the accessible
// description of the control the focus then moves to, which screen readers
// speak as the focus arrives, and taken away as the focus leaves; when the
// focus moves to the message line, the line's text alone says it.

#include "lesson/lesson.h"
#include "lesson_files/save_path.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace lesson_dialog {

class AdverbTicks;

class LessonDialog final : public QDialog {
    Q_OBJECT

public:
    explicit LessonDialog(int zoomStep, QWidget* parent = nullptr);

    lesson::Lesson lesson() const;
    // The link for the pupils; empty without the page's address or a fit
    // lesson.
    QString link() const;
    // The last message shown, as shown.
    QString message() const;
    // Where to save: a file dialog unless set.
    void setSavePathAsker(lesson_files::SavePathAsker asker);
    // The zoom step, which the zoom keys and Ctrl+wheel change here as in
    // the program's windows.
    int zoom() const;

signals:
    // "Започни", with a fit lesson; the dialog then closes.
    void started(const lesson::Lesson& lesson);
    // A worksheet was written, for the system's viewer to show.
    void documentWritten(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tick(const std::vector<int>& rows);
    void untickAll();
    void adverbTicked(int row, bool on);
    void lessonChanged();
    void showLink();
    // False, saying why, for a lesson unfit to be saved or practised.
    bool fitOrSaid();
    void save();
    void writeWorksheet();
    void start();
    void say(const QString& line, QWidget* target);
    void setZoom(int percent);
    // As large as the controls ask, and no larger than the screen.
    void fitScreen();

    QLineEdit* title;
    AdverbTicks* adverbs;
    QRadioButton* exercise;
    QRadioButton* test;
    QSpinBox* count;
    QLabel* countOf;
    QLineEdit* pageAddress;
    QLineEdit* pupilsLink;
    QLineEdit* status;
    QPushButton* startButton;
    QScrollArea* scrolled;
    int step;
    // The rows ticked, in the order ticked: the teacher's order.
    std::vector<int> ticked;
    bool countIsAll = true;
    lesson_files::SavePathAsker asker;
};

// The lesson dialog of `owner`, made at `zoomStep` the first time, shown and
// given the keyboard: "Започни" opens the practice on the lesson, and a
// worksheet written is shown in the system's viewer.
LessonDialog* OpenLessonDialog(QWidget& owner, int zoomStep);

} // namespace lesson_dialog
