#pragma once

// The dialog in which a teacher makes a lesson: its title, the adverbs
// ticked (in the order ticked), buttons that tick every adverb
// of one kind or one meaning, the mode, the task (words or sentences: an
// exercise's choice, greyed for a test), whether direction is taken as place
// too and the number of questions. It opens a lesson file, saves one,
// writes the worksheet (in two variants if asked) and starts the
// practice on the lesson. It shows a lesson::Editor, which holds the rules
// and the message line; the words are lesson/texts.h's. With the web page's
// address set (kept per user: the program's one setting), it gives the link
// that opens the lesson there.
//
// It is made once and kept, hidden, between openings, with the lesson it
// holds; closing it, starting the practice or opening another lesson asks
// first when the lesson shown is not saved, and closing it so goes back to
// the lesson last saved or opened.
//
// Each message (saved, written, what is missing) is put in the accessible
// description of the control the focus then moves to, which screen readers
// speak as the focus arrives, and taken away as the focus leaves; when the
// focus moves to the message line, the line's text alone says it.

#include "lesson/editor.h"
#include "lesson/lesson.h"
#include "lesson_files/save_path.h"

#include <QDialog>

#include <functional>
#include <string_view>
#include <vector>

class QCheckBox;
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
    ~LessonDialog() override;

    lesson::Lesson lesson() const;
    // The lesson shown differs from the one last saved or opened.
    bool hasUnsavedChanges() const;
    // The link for the pupils; empty without the page's address or a fit
    // lesson.
    QString link() const;
    // The last message shown, as shown.
    QString message() const;
    // Where to save: a file dialog unless set.
    void setSavePathAsker(lesson_files::SavePathAsker asker);
    // Which lesson file to open: a file dialog unless set; empty for none.
    using OpenPathAsker = std::function<QString()>;
    void setOpenPathAsker(OpenPathAsker asker);
    // At the owner's zoom step, as the dialog opens again.
    void followZoom(int zoomStep);
    // A lesson opened elsewhere, shown in place of the one held (asking
    // first when that one is not saved).
    void takeOffered(const lesson::Lesson& offered);
    // The zoom step, which the zoom keys and Ctrl+wheel change here as in
    // the program's windows.
    int zoom() const;

signals:
    // "Започни", with a fit lesson; the dialog then closes.
    void started(const lesson::Lesson& lesson);
    // A worksheet was written, for the system's viewer to show.
    void documentWritten(const QString& path);

public slots:
    // Esc and the close button: asks first when the lesson is not saved.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The owner closing with a lesson not saved: asked first, and the owner
    // closes after a yes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls as the editor holds them, after each change.
    void showEditor();
    // False, saying why, for a lesson unfit to be saved or practised.
    bool fitOrSaid();
    void openFile();
    void save();
    void writeWorksheet();
    // The link as a QR code for the projector, in a window of its own.
    void showLinkToClass();
    void start();
    // The editor's message said, the focus at `target`.
    void say(QWidget* target);
    void sayNote(const QString& line);
    QWidget* fieldWidget(lesson::Field field) const;
    // `then` at once for a lesson saved; after a "Да" to `question`
    // otherwise.
    void unlessUnsaved(std::string_view question, std::function<void()> then);
    void setZoom(int percent);
    // As large as the controls ask, and no larger than the screen.
    void fitScreen();

    QLineEdit* title;
    AdverbTicks* adverbs;
    QRadioButton* exercise;
    QRadioButton* test;
    QRadioButton* wordsTask;
    QRadioButton* sentencesTask;
    QCheckBox* directionAsPlace;
    QSpinBox* count;
    QLabel* countOf;
    QLineEdit* pageAddress;
    QLineEdit* pupilsLink;
    QPushButton* showToClass;
    // The worksheet in two variants.
    QCheckBox* twoVariants;
    QLineEdit* status;
    QPushButton* startButton;
    QScrollArea* scrolled;
    int step;
    lesson::Editor editor;
    lesson_files::SavePathAsker asker;
    OpenPathAsker openAsker;
};

// The lesson dialog of `owner`, made at `zoomStep` the first time and kept,
// shown at `zoomStep` and given the keyboard: "Започни" opens the practice
// on the lesson, and a worksheet written is shown in the system's viewer;
// the dialog opens on the lesson last offered, if one was since.
LessonDialog* OpenLessonDialog(QWidget& owner, int zoomStep);
// A lesson opened outside the dialog, for it to open on next.
void OfferLesson(QWidget& owner, const lesson::Lesson& lesson);

} // namespace lesson_dialog
