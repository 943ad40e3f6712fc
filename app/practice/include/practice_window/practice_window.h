#pragma once

// The practice window: it asks the adverbs of a practice::Round and shows
// what the Round holds, nothing of its own. Data flows one way: the pupil's
// choices in the three groups make a practice::Answer; "Провери" hands it to
// the Round, whose verdict, right answer and texts (practice.h) the window
// shows and gives screen readers; "Следващ въпрос" and the end's buttons ask
// the Round for the next question or a new round. Its palette, font, zoom
// keys and focus ring are the main window's (main_window's library).
//
// Screen readers speak what a control's accessible description holds when
// the focus arrives on it, so each message is put there before the focus
// is moved: a new question onto the first option of "Вид", a check onto
// "Следващ въпрос", the end onto "Нов кръг". Focus that does not move is
// not spoken, so a message never goes to the control that has the focus.

#include "practice/practice.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class OutputBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PracticeWindow final : public QWidget {
    Q_OBJECT

public:
    // Opens at `zoomStep` (one of zoom::Steps) with a round of
    // practice::DefaultRoundSize adverbs drawn by `random`.
    explicit PracticeWindow(int zoomStep, QWidget* parent = nullptr,
                            practice::RandomSource random = practice::DefaultRandomSource());

    const practice::Round& round() const;
    // The feedback box's text exactly as set, with CR LF line breaks.
    QString feedbackText() const;

    void setZoom(int percent);
    int zoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startRound(practice::Round next);
    void showQuestion();
    void check();
    void goOn();
    void showEnd();
    practice::Answer answer() const;
    void markGroups();
    void setFeedback(const std::string& text);
    // Describes `target` with `message` and moves the focus there; when the
    // focus already is there, to `otherwise`, described the same.
    void announce(QWidget* target, const QString& message, QWidget* otherwise);
    void scaleTo(int step);

    practice::RandomSource random;
    std::optional<practice::Round> current;
    QLabel* progress;
    QLabel* adverb;
    std::array<QGroupBox*, practice::GroupCount> groups;
    std::array<std::vector<QRadioButton*>, practice::GroupCount> options;
    QPushButton* checkButton;
    QPushButton* nextButton;
    QPushButton* newRoundButton;
    QPushButton* allRowsButton;
    QPushButton* repeatButton;
    OutputBox* feedback;
    QString feedbackCrLf;
    int zoomStep = 0;
    bool shownOnce = false;
};

// The practice window of `owner`, made at `zoomStep` the first time, shown,
// raised and given the keyboard.
PracticeWindow* OpenPractice(QWidget& owner, int zoomStep);
