/*
 * Runs a practice round in one fixed-size window. The radio buttons are the only store of the
 * pupil's choices: answer() reads them, check() passes them to the round, and goOn() moves to the
 * next question or the end. showQuestion(), check() and showEnd() each set the texts first, show
 * the button that comes next, move the focus with announce() and only then hide the buttons no
 * longer needed. Buttons and the Enter shortcut lead to the same methods, and zoom changes go
 * through setZoom() to scaleTo().
 */
#include "practice_window/practice_window.h"

#include "lexicon/lexicon.h"
#include "window_parts/output_box.h"
#include "window_parts/utf8.h"
#include "window_parts/window_definition.h"
#include "window_parts/window_zoom.h"
#include "zoom/zoom.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// In logical pixels at 96 dots per inch, as the main window's definition.
constexpr QSize ClientSize{640, 480};
// Serves as both the border and the gap between controls, scaled with the zoom step in scaleTo().
constexpr int Margin = 10;
// The adverb asked is drawn this many times the window's font size.
constexpr double AdverbScale = 2.0;

// A text of several lines as one utterance: a screen reader pauses at each
// full stop, so every line ends with one.
QString spoken(std::string_view lines) {
    QStringList parts;
    for (QString line : FromUtf8(lines).split(FromUtf8(report::LineBreak))) {
        // Blank lines are dropped, as each would otherwise become a lone full stop: the lines "A",
        // "" and "B." give "A. B.".
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (!line.endsWith(u'.')) {
            line += u'.';
        }
        parts.append(line);
    }
    return parts.join(u' ');
}

// The first line of a text of several lines.
std::string_view firstLine(std::string_view lines) {
    // Without a line break find() gives npos, and substr() then returns the whole text.
    return lines.substr(0, lines.find(report::LineBreak));
}

QPushButton* button(std::string_view caption, QWidget* parent) {
    auto* made = new QPushButton(FromUtf8(caption), parent);
    made->setAutoDefault(false);
    return made;
}

} // namespace

// The order of the body matters: scaleTo() uses layout(), so the layout must exist before it, and
// startRound() comes last because showQuestion() writes to every option, label and button. The
// round is an optional so that it can wait until then; from the end of the constructor on it is
// set, which the methods that dereference it rely on.
PracticeWindow::PracticeWindow(int zoomStep, QWidget* parent, practice::RandomSource random)
    : QWidget(parent, window_zoom::FixedWindowFlags())
    , random(std::move(random))
    , progress(new QLabel(this))
    , adverb(new QLabel(this))
    , checkButton(button(practice::CheckButtonText, this))
    , nextButton(button(practice::NextButtonText, this))
    , newRoundButton(button(practice::NewRoundButtonText, this))
    , allRowsButton(button(practice::AllRowsButtonText, this))
    , repeatButton(button(practice::RepeatMissedButtonText, this))
    , feedback(new OutputBox(this)) {
    setWindowTitle(FromUtf8(practice::WindowTitle));
    setPalette(definition::Palette());
    if (parent) {
        setWindowIcon(parent->windowIcon());
    }

    progress->setObjectName(u"progress"_s);
    adverb->setObjectName(u"adverb"_s);
    adverb->setAlignment(Qt::AlignHCenter);

    auto* groupRow = new QHBoxLayout;
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        // The title's first letter is its mnemonic: Alt+В, Alt+З, Alt+Б.
        groups[index] = new QGroupBox(u"&"_s + FromUtf8(practice::GroupTitle(group)), this);
        // Lets eventFilter() take the Alt shortcut that Qt sends to the group box.
        groups[index]->installEventFilter(this);
        auto* column = new QVBoxLayout(groups[index]);
        for (const std::string_view label : practice::OptionLabels(group)) {
            auto* option = new QRadioButton(FromUtf8(label), groups[index]);
            // The siblings of one group box are one exclusive group.
            option->setAutoExclusive(true);
            options[index].push_back(option);
            column->addWidget(option);
        }
        column->addStretch();
        groupRow->addWidget(groups[index]);
    }
    groups[0]->setObjectName(u"kindGroup"_s);
    groups[1]->setObjectName(u"meaningGroup"_s);
    groups[2]->setObjectName(u"proximityGroup"_s);

    auto* buttonRow = new QHBoxLayout;
    checkButton->setObjectName(u"checkButton"_s);
    nextButton->setObjectName(u"nextButton"_s);
    newRoundButton->setObjectName(u"newRoundButton"_s);
    allRowsButton->setObjectName(u"allRowsButton"_s);
    repeatButton->setObjectName(u"repeatButton"_s);
    for (QPushButton* each :
         {checkButton, nextButton, newRoundButton, allRowsButton, repeatButton}) {
        buttonRow->addWidget(each);
    }
    buttonRow->addStretch();

    feedback->setObjectName(u"feedback"_s);
    feedback->setReadOnly(true);
    feedback->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feedback->setUndoRedoEnabled(false);
    feedback->setTabChangesFocus(true);
    feedback->setWordWrapMode(QTextOption::WordWrap);

    auto* column = new QVBoxLayout(this);
    column->addWidget(progress);
    column->addWidget(adverb);
    column->addLayout(groupRow);
    column->addLayout(buttonRow);
    column->addWidget(feedback, 1);

    // Tab goes through the options in the order shown, then the buttons and
    // the box; arrows move within a group.
    QWidget* previous = nullptr;
    // Links each control to the one before it; the first call only records its control. For a, b
    // and c this makes the pairs a-b and b-c.
    const auto chain = [&previous](QWidget* next) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const auto& group : options) {
        for (QRadioButton* option : group) {
            chain(option);
        }
    }
    for (QWidget* each : std::initializer_list<QWidget*>{checkButton, nextButton, newRoundButton,
                                                         allRowsButton, repeatButton, feedback}) {
        chain(each);
    }

    connect(checkButton, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(nextButton, &QPushButton::clicked, this, &PracticeWindow::goOn);
    connect(newRoundButton, &QPushButton::clicked, this, [this] {
        startRound(practice::Round::Draw(practice::DefaultRoundSize, this->random));
    });
    connect(allRowsButton, &QPushButton::clicked, this,
            [this] { startRound(practice::Round::Draw(lexicon::RowCount, this->random)); });
    // The new round is built from the old one's missed rows before startRound() replaces the old
    // one. showEnd() shows this button only when there are such rows.
    connect(repeatButton, &QPushButton::clicked, this,
            [this] { startRound(practice::Round::Shuffled(current->missedRows(), this->random)); });

    // Enter checks, and after a check goes on; at the end it presses the
    // button that has the focus.
    auto* enter = new QShortcut(this);
    // Qt reports the main key as Return and the keypad's as Enter, so both are bound.
    enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(enter, &QShortcut::activated, this, [this] {
        // At the end, with the focus on something other than a button, such as the feedback box,
        // the key does nothing.
        if (!current->finished()) {
            current->checked() ? goOn() : check();
        } else if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
        }
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    window_zoom::InstallZoomKeys(
        this, [this] { return this->zoomStep; }, [this](int step) { setZoom(step); });

    // Not setZoom(): fitting the step to the screen is left to the first showEvent().
    scaleTo(zoom::StepAtOrBelow(zoomStep));
    // The parameter hides the member of the same name and has been moved from, so the body has to
    // write this->random.
    startRound(practice::Round::Draw(practice::DefaultRoundSize, this->random));
}

const practice::Round& PracticeWindow::round() const {
    return *current;
}

QString PracticeWindow::feedbackText() const {
    return feedbackCrLf;
}

// Takes the round by value, so the current one can be destroyed and replaced even when the new one
// was made from it.
void PracticeWindow::startRound(practice::Round next) {
    current.emplace(std::move(next));
    showQuestion();
}

// Also undoes what markGroups() left on the options: the mark in the text, the bold font and the
// disabled state.
void PracticeWindow::showQuestion() {
    const int row = current->currentRow();
    progress->setText(FromUtf8(practice::ProgressText(*current)));
    adverb->setText(QString::fromStdString(lexicon::ColumnTexts(0)[static_cast<std::size_t>(row)]));
    for (std::size_t group = 0; group < options.size(); ++group) {
        // The constructor fills options by each group's enum value, while this loop goes by
        // position in practice::Groups, so the two orders must agree.
        const auto labels = practice::OptionLabels(practice::Groups[group]);
        for (std::size_t index = 0; index < options[group].size(); ++index) {
            QRadioButton* option = options[group][index];
            // An exclusive group keeps one option checked: unchecking the
            // last needs the group undone for a moment.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
            // The label is set afresh because markGroups() appends its mark to the text; otherwise
            // marks would pile up from question to question.
            option->setText(FromUtf8(labels[index]));
            QFont plain = option->font();
            plain.setBold(false);
            option->setFont(plain);
            // Must come before announce(), as a disabled option cannot take the focus.
            option->setEnabled(true);
        }
    }
    setFeedback({});
    checkButton->show();
    announce(options[0].front(),
             FromUtf8(practice::ProgressText(*current)) + u". "_s + adverb->text() + u'.',
             feedback);
    // Hidden only after the focus has moved: when the focused button is hidden, Qt passes the
    // focus to another control by itself, and a screen reader could read that one out.
    for (QPushButton* each : {nextButton, newRoundButton, allRowsButton, repeatButton}) {
        each->hide();
    }
}

// Exclusive groups have at most one option checked, and its position is the choice: the third
// option gives 2. A group with none checked keeps the value a new Answer has.
practice::Answer PracticeWindow::answer() const {
    practice::Answer chosen;
    for (const practice::Group group : practice::Groups) {
        const auto& buttons = options[static_cast<std::size_t>(group)];
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            if (buttons[index]->isChecked()) {
                chosen.choice(group) = static_cast<int>(index);
            }
        }
    }
    return chosen;
}

// A refused answer leaves the options enabled and the check button in place, so the pupil can
// complete it and check again. With a verdict the options are marked and locked, and the next
// button takes the check button's place. On a question already checked, or after the end, the call
// does nothing.
void PracticeWindow::check() {
    if (current->finished() || current->checked()) {
        return;
    }
    const practice::Answer chosen = answer();
    const int row = current->currentRow();
    const practice::Verdict verdict = current->check(chosen);
    if (verdict == practice::Verdict::Refused) {
        const std::string missing = practice::MissingGroupsText(chosen);
        setFeedback(missing);
        for (const practice::Group group : practice::Groups) {
            // Only the first unanswered group gets the focus: with just the first group answered,
            // it goes to the first option of the second.
            if (!chosen.answered(group)) {
                announce(options[static_cast<std::size_t>(group)].front(), FromUtf8(missing),
                         feedback);
                break;
            }
        }
        return;
    }
    markGroups();
    const std::string said = practice::FeedbackText(verdict == practice::Verdict::Right, row);
    setFeedback(said);
    // Shown before announce(), since a hidden button cannot receive the focus.
    nextButton->show();
    announce(nextButton, spoken(said), feedback);
    checkButton->hide();
}

// The right option in bold with a tick, a different choice with a cross: a
// sign that needs no colour. The answer is locked until the next question.
void PracticeWindow::markGroups() {
    const auto checks = practice::CompareAnswer(answer(), current->currentRow());
    for (std::size_t group = 0; group < options.size(); ++group) {
        for (std::size_t index = 0; index < options[group].size(); ++index) {
            QRadioButton* option = options[group][index];
            const int at = static_cast<int>(index);
            // The right option is tested first, so a correct choice gets the tick alone. With
            // right 1 and chosen 2, option 1 is ticked and bold, option 2 gets the cross, and the
            // others are only disabled.
            if (at == checks[group].right) {
                option->setText(option->text() + u' ' + FromUtf8(practice::RightMark));
                QFont bold = option->font();
                bold.setBold(true);
                option->setFont(bold);
            } else if (at == checks[group].chosen) {
                option->setText(option->text() + u' ' + FromUtf8(practice::ChosenMark));
            }
            option->setEnabled(false);
        }
    }
}

// When the round does not move on, the window stays as it is.
void PracticeWindow::goOn() {
    if (!current->next()) {
        return;
    }
    if (current->finished()) {
        showEnd();
    } else {
        showQuestion();
    }
}

void PracticeWindow::showEnd() {
    const std::string end = practice::EndText(*current);
    adverb->clear();
    for (const auto& group : options) {
        for (QRadioButton* option : group) {
            option->setEnabled(false);
        }
    }
    setFeedback(end);
    newRoundButton->show();
    allRowsButton->show();
    // With nothing missed there is no round to repeat, so the button stays hidden.
    repeatButton->setVisible(!current->missedRows().empty());
    // Only the first line is spoken on arrival; the whole text is in the feedback box.
    announce(newRoundButton, FromUtf8(firstLine(end)), feedback);
    checkButton->hide();
    nextButton->hide();
}

// The box draws each CR LF as one line break.
void PracticeWindow::setFeedback(const std::string& lines) {
    // The text is kept twice: as given, for feedbackText(), and with plain line feeds for the box.
    // QString::replace() changes the string in place, so it works on a copy.
    feedbackCrLf = QString::fromStdString(lines);
    feedback->setPlainText(QString(feedbackCrLf).replace(FromUtf8(report::LineBreak), u"\n"_s));
}

void PracticeWindow::announce(QWidget* target, const QString& message, QWidget* otherwise) {
    // In a new question the focus is on the first option. Enter with nothing chosen asks for that
    // same option, so the box gets the message; a second Enter finds the focus on the box and goes
    // to the option.
    QWidget* receiver = target->hasFocus() ? otherwise : target;
    receiver->setAccessibleDescription(message);
    receiver->setFocus(Qt::OtherFocusReason);
}

// A step equal to the present one changes nothing, so the window is neither laid out again nor
// moved.
void PracticeWindow::setZoom(int percent) {
    const int step = window_zoom::FittingStep(this, ClientSize, percent);
    if (step != zoomStep) {
        scaleTo(step);
        // Before the first showing the position is left to showEvent(). The size comes from
        // zoomStep, which scaleTo() has just updated.
        if (shownOnce) {
            window_zoom::CentreOnScreen(this, zoom::Scaled(ClientSize, zoomStep));
        }
    }
}

int PracticeWindow::zoom() const {
    return zoomStep;
}

void PracticeWindow::scaleTo(int step) {
    zoomStep = step;
    setFixedSize(zoom::Scaled(ClientSize, step));
    const QFont font = window_zoom::ScaledFont(step);
    setFont(font);
    QFont large = font;
    // The label has a size of its own, so it is set again at each step: a window font of 9 points
    // gives 18, in bold.
    large.setPointSizeF(font.pointSizeF() * AdverbScale);
    large.setBold(true);
    adverb->setFont(large);
    const int margin = zoom::Scaled(Margin, step);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(margin);
}

// A group's mnemonic goes to its chosen option, or to its first: the group
// box itself would go back to the option last visited, even in an earlier
// question.
bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        for (std::size_t group = 0; group < groups.size(); ++group) {
            if (watched != groups[group]) {
                continue;
            }
            QRadioButton* target = options[group].front();
            for (QRadioButton* option : options[group]) {
                if (option->isChecked()) {
                    target = option;
                }
            }
            // After a check the options are disabled, and the focus stays where it is.
            if (target->isEnabled()) {
                target->setFocus(Qt::ShortcutFocusReason);
            }
            // Consumed even when the group is locked, so that the group box does not move the
            // focus itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::showEvent(QShowEvent* event) {
    if (!shownOnce) {
        // Passing the step already held fits it to the screen. shownOnce is still false here, so
        // setZoom() does not centre the window and the next line does it once, at the final size.
        // Later showings keep the place the pupil gave the window.
        setZoom(zoomStep);
        window_zoom::CentreOnScreen(this, zoom::Scaled(ClientSize, zoomStep));
        shownOnce = true;
    }
    QWidget::showEvent(event);
}

// Back to the window it was opened from.
void PracticeWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (parentWidget()) {
        parentWidget()->activateWindow();
    }
}

// A window still open keeps its round and its zoom; zoomStep counts only when a new one is made.
// The owner is its parent, which is how the next call finds it and where closeEvent() returns.
PracticeWindow* OpenPractice(QWidget& owner, int zoomStep) {
    auto* practice = owner.findChild<PracticeWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!practice) {
        practice = new PracticeWindow(zoomStep, &owner);
        // Each opening is a new round: nothing is kept.
        practice->setAttribute(Qt::WA_DeleteOnClose);
    }
    practice->show();
    practice->raise();
    practice->activateWindow();
    return practice;
}
