#pragma once

// The practice window: a face of a practice::Session. Data flows one way:
// the pupil's choices in the three groups make a practice::Answer, which
// Enter and the buttons hand to the Session; the window then shows the
// Session's screen() and nothing of its own: which parts show, the verdict
// line in its colour, the marks beside the options, the end, the buttons,
// where the focus goes and what a screen reader hears. Its palette, font,
// zoom keys and focus ring are the window parts' (window_parts).
//
// At the end of a test, "Запази резултата…" saves the result's file for the
// teacher's table, "Запази като PDF…" writes the end's heading and body to
// a PDF to hand in or print, and "Копирай кода" puts the result's code on
// the clipboard for a chat message; the line above the buttons says what
// became of it, or in red why it failed.
// Until it went, leaving the end (Esc, the close button, another lesson,
// the main window closed) asks first.
//
// While it shows a test under way, the lookup of the window it belongs to
// (a LookupLock) is closed; its end, or the window closed, opens it.
//
// In the sentence task the sentence stands above the groups as its words,
// each a control the pupil picks; a pick is the session's, which the window
// shows back, the focus staying where it is. Where the session offers it,
// "Думи" / "Изречения" switches the task, asking first as Esc does.
//
// Screen readers speak what a control's accessible description holds when
// the focus arrives on it, so each announcement is put there before the
// focus is moved; when the focus is already there, it goes to the box.

#include "lesson_files/save_path.h"
#include "practice/session.h"
#include "results/result.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace window_parts {
class OutputBox;
}

namespace practice_window {

class SentenceWords;

class PracticeWindow final : public QWidget {
    Q_OBJECT

public:
    // Opens at `initialStep` (one of zoom::Steps) on a session of `setup`,
    // its rounds drawn by `source`.
    explicit PracticeWindow(practice::Setup setup, int initialStep, QWidget* parent = nullptr,
                            practice::RandomSource source = practice::DefaultRandomSource());

    // A new session of `setup`, at `initialStep`, in the window as it
    // stands: for a window opened again after it was closed, or on a lesson.
    void restart(int initialStep, practice::Setup setup);

    const practice::Session& session() const { return practiceSession; }
    const practice::Round& round() const { return practiceSession.round(); }
    // The box's text exactly as the session gives it, with CR LF breaks.
    QString feedbackText() const;

    void setZoom(int percent);
    int zoom() const;

    // Where the result is saved: a file dialog unless set.
    void setSavePathAsker(lesson_files::SavePathAsker asker);
    // Closes the window and then calls `next`; where the session asks
    // before leaving (a round under way, a result not saved), only once the
    // pupil says yes.
    void leaveThen(std::function<void()> next);

signals:
    // A test's result was written, for the system's viewer to show.
    void documentWritten(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A button clicked, or the one Enter presses.
    void act(practice::Action action);
    void enter();
    // Esc: asked first where the session asks, as the close button is.
    void leave();
    // The session's question, Да/Не with Не the default and Esc; `next`
    // after the window closed on a yes.
    void askBeforeLeaving(std::string_view text, std::function<void()> next = {});
    // The same question, `onYes` after a yes, the window staying open.
    void askFirst(std::string_view text, std::function<void()> onYes);
    // A word of the sentence clicked, or Space on it.
    void toggleWord(int index);
    // "Думи" or "Изречения" chosen: a new round of it, asked first where
    // leaving the round asks.
    void chooseTask(practice::Task task);
    void saveResult();
    void saveResultFile();
    void copyCode();
    results::Result result() const;
    practice::Answer chosen() const;
    // The session's screen shown; the focus moved as it says, unless the
    // pupil's own move (a pick) keeps it where it is.
    void present(bool moveFocus = true);
    void presentOptions(const practice::Screen& screen);
    // The words of the sentence, those that go added to `going`.
    void presentWords(const practice::Screen& screen, std::vector<QWidget*>& going);
    void presentTaskChoice(const practice::Screen& screen);
    // The verdict on the adverb's line, at its right; the end's score, the
    // whole line.
    void placeVerdict(bool wholeLine);
    QWidget* focusTarget(const practice::Focus& focus) const;
    void announce(QWidget* target, const QString& message);
    void scaleTo(int step);
    // The owner's lookup closed while this window shows a test under way.
    void lockLookup();

    practice::RandomSource randomSource;
    practice::Session practiceSession;
    QLabel* progress;
    // "Думи" / "Изречения", in a box of their own: one exclusive pair.
    QWidget* taskChoice;
    std::array<QRadioButton*, 2> tasks;
    SentenceWords* sentence;
    QLabel* findingVerdict;
    QLabel* adverb;
    QLabel* pupilLabel;
    QLineEdit* pupilName;
    std::array<QGroupBox*, practice::GroupCount> groups;
    std::array<std::vector<QRadioButton*>, practice::GroupCount> options;
    QLabel* verdict;
    QGridLayout* adverbRow = nullptr;
    window_parts::OutputBox* feedback;
    QLabel* rounds;
    // What became of the result kept: where it went, or in red why not.
    QLabel* kept;
    // One per action a desktop session offers, in the order shown.
    std::array<QPushButton*, 9> buttons;
    lesson_files::SavePathAsker asker;
    // What is shown, so that only what changes is drawn again.
    practice::Screen shown;
    // When the test shown ended.
    results::Moment ended;
    int zoomStep = 0;
    bool shownOnce = false;
    // The pupil said yes to leaving what the session asked about.
    bool leaving = false;
};

// The practice window of `owner`, made at `zoomStep` the first time and
// started anew at `zoomStep` after it was closed, shown, raised and given
// the keyboard; a saved result goes to the system's viewer.
PracticeWindow* OpenPractice(QWidget& owner, int zoomStep);
// The practice of `owner` on `setup` (a lesson) in a new window; an open
// practice is left first, asking the pupil what its session asks.
void OpenPracticeOn(QWidget& owner, int zoomStep, practice::Setup setup);

} // namespace practice_window
