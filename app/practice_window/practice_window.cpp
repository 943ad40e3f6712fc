#include "practice_window/practice_window.h"

#include "lesson_files/pdf_sheets.h"
#include "practice_window/practice_face.h"
#include "results/code.h"
#include "results/handing_in.h"
#include "window_parts/lookup_lock.h"
#include "window_parts/output_box.h"
#include "window_parts/qt_definition.h"
#include "window_parts/text_message_box.h"
#include "window_parts/utf8.h"
#include "window_parts/window_zoom.h"
#include "window_parts/zoom_style.h"
#include "zoom/zoom.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QUrl>

using namespace Qt::StringLiterals;
namespace practice_window {

using practice::Action;

namespace {

// The actions a desktop session offers, each a button of the window.
struct ButtonOf {
    Action action;
    const char16_t* name;
};
constexpr std::array<ButtonOf, 9> Buttons{{{Action::Start, u"startButton"},
                                           {Action::Check, u"checkButton"},
                                           {Action::Next, u"nextButton"},
                                           {Action::NewRound, u"newRoundButton"},
                                           {Action::AllRows, u"allRowsButton"},
                                           {Action::RepeatMissed, u"repeatButton"},
                                           {Action::SaveResultFile, u"saveResultFileButton"},
                                           {Action::SaveResult, u"saveResultButton"},
                                           {Action::CopyCode, u"copyCodeButton"}}};

QString lineBreaks(const std::string& lines) {
    return window_parts::FromUtf8(lines).replace(window_parts::FromUtf8(report::LineBreak),
                                                 u"\n"_s);
}

QColor toneColour(practice::Tone tone) {
    switch (tone) {
    case practice::Tone::Right:
        return QColor::fromRgba(window_definition::RightColour);
    case practice::Tone::Wrong:
        return QColor::fromRgba(window_definition::WrongColour);
    case practice::Tone::None:
        break;
    }
    return window_parts::qt_definition::Palette().color(QPalette::WindowText);
}

practice::Tone signTone(practice::Sign sign) {
    switch (sign) {
    case practice::Sign::Right:
        return practice::Tone::Right;
    case practice::Sign::Chosen:
        return practice::Tone::Wrong;
    case practice::Sign::None:
        break;
    }
    return practice::Tone::None;
}

void setTextColour(QWidget* widget, practice::Tone tone) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toneColour(tone));
    widget->setPalette(palette);
}

// A font that sets the weight alone, so that the size still follows the
// window's font as it zooms.
QFont weight(bool bold) {
    QFont font;
    if (bold) {
        font.setWeight(QFont::Bold);
    }
    return font;
}

results::Moment currentMinute() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
            now.time().minute()};
}

bool isInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

} // namespace

PracticeWindow::PracticeWindow(practice::Setup setup, int initialStep, QWidget* parent,
                               practice::RandomSource source)
    : QWidget(parent, window_parts::window_zoom::FixedWindowFlags())
    , randomSource(std::move(source))
    , practiceSession(std::move(setup), randomSource)
    , progress(new QLabel(this))
    , adverb(new QLabel(this))
    , pupilLabel(new QLabel(window_parts::FromUtf8(practice::PupilLabel), this))
    , pupilName(new QLineEdit(this))
    , verdict(new QLabel(this))
    , feedback(new window_parts::OutputBox(this))
    , rounds(new QLabel(this))
    , kept(new QLabel(this))
    , asker(lesson_files::FileDialogAsker(this)) {
    setPalette(window_parts::qt_definition::Palette());
    if (parent) {
        setWindowIcon(parent->windowIcon());
        // The practice goes with the window it was opened from.
        parent->installEventFilter(this);
    }

    // What a lesson or a pupil brings is only text, never markup.
    for (QLabel* label : {progress, adverb, pupilLabel, verdict, rounds}) {
        label->setTextFormat(Qt::PlainText);
    }
    progress->setObjectName(u"progress"_s);
    adverb->setObjectName(u"adverb"_s);
    adverb->setAlignment(Qt::AlignHCenter);
    pupilName->setObjectName(u"pupilName"_s);
    pupilLabel->setBuddy(pupilName);
    verdict->setObjectName(u"verdict"_s);
    verdict->setWordWrap(true);
    verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rounds->setObjectName(u"rounds"_s);
    rounds->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A path or a system's message, never markup.
    kept->setObjectName(u"keptLine"_s);
    kept->setTextFormat(Qt::PlainText);
    kept->setWordWrap(true);
    kept->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(pupilLabel);
    nameRow->addWidget(pupilName, 1);

    auto* groupRow = new QHBoxLayout;
    for (const practice::Group group : practice::Groups) {
        const auto index = static_cast<std::size_t>(group);
        // The title's first letter is its mnemonic: Alt+В, Alt+З, Alt+Б.
        groups[index] =
            new QGroupBox(u"&"_s + window_parts::FromUtf8(practice::GroupTitle(group)), this);
        groups[index]->installEventFilter(this);
        auto* column = new QVBoxLayout(groups[index]);
        for (const std::string_view label : practice::OptionLabels(group)) {
            auto* option = new QRadioButton(window_parts::FromUtf8(label), groups[index]);
            // The siblings of one group box are one exclusive group.
            option->setAutoExclusive(true);
            option->installEventFilter(this);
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
    for (std::size_t index = 0; index < Buttons.size(); ++index) {
        const Action action = Buttons[index].action;
        const QString label = window_parts::FromUtf8(practice::ActionText(action));
        auto* each = new QPushButton(label, this);
        // Handing the result in has its mnemonic, Alt and the label's first
        // letter; the name said is the label alone.
        if (practice::HandsIn(action)) {
            each->setText(u'&' + label);
            each->setAccessibleName(label);
        }
        each->setObjectName(QString::fromUtf16(Buttons[index].name));
        each->setAutoDefault(false);
        each->hide();
        connect(each, &QPushButton::clicked, this, [this, action] { act(action); });
        buttons[index] = each;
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
    column->addLayout(nameRow);
    column->addLayout(groupRow);
    column->addWidget(verdict);
    column->addWidget(feedback, 1);
    column->addWidget(kept);
    column->addLayout(buttonRow);
    column->addWidget(rounds);

    // Tab goes through the options in the order shown, then the buttons and
    // the box; arrows move within a group.
    QWidget* previous = pupilName;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (const auto& group : options) {
        for (QRadioButton* option : group) {
            chain(option);
        }
    }
    for (QPushButton* each : buttons) {
        chain(each);
    }
    chain(feedback);

    auto* enterKey = new QShortcut(this);
    enterKey->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(enterKey, &QShortcut::activated, this, &PracticeWindow::enter);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &PracticeWindow::leave);
    window_parts::window_zoom::InstallZoomKeys(
        this, [this] { return zoomStep; }, [this](int step) { setZoom(step); });

    scaleTo(zoom::StepAtOrBelow(initialStep));
    present();
}

// The controls stay; only what the new session shows differs from what was
// shown when the window was closed.
void PracticeWindow::restart(int initialStep, practice::Setup setup) {
    practiceSession = practice::Session(std::move(setup), randomSource);
    leaving = false;
    pupilName->clear();
    setZoom(initialStep);
    window_parts::window_zoom::CentreOnScreen(
        this, zoom::Scaled(window_parts::qt_definition::PracticeClientSize, zoomStep));
    present();
}

QString PracticeWindow::feedbackText() const {
    return window_parts::FromUtf8(shown.body);
}

// The window performs what hands the result in; the rest is the session's.
void PracticeWindow::act(Action action) {
    switch (action) {
    case Action::SaveResult:
        saveResult();
        return;
    case Action::SaveResultFile:
        saveResultFile();
        return;
    case Action::CopyCode:
        copyCode();
        return;
    default:
        break;
    }
    practiceSession.press(action, chosen(), pupilName->text().toStdString());
    present();
}

void PracticeWindow::enter() {
    std::optional<Action> focused;
    for (std::size_t index = 0; index < Buttons.size(); ++index) {
        if (buttons[index]->hasFocus()) {
            focused = Buttons[index].action;
        }
    }
    if (const std::optional<Action> pressed = practiceSession.enterPresses(focused)) {
        act(*pressed);
    }
}

void PracticeWindow::leave() {
    if (practiceSession.leavingAsks()) {
        askBeforeLeaving(practiceSession.leavingQuestion());
    } else {
        close();
    }
}

void PracticeWindow::leaveThen(std::function<void()> next) {
    if (practiceSession.leavingAsks()) {
        askBeforeLeaving(practiceSession.leavingQuestion(), std::move(next));
        return;
    }
    leaving = true;
    close();
    next();
}

void PracticeWindow::askBeforeLeaving(std::string_view text, std::function<void()> next) {
    // Asked again while the question is open: the one question comes forward.
    if (auto* open = findChild<QMessageBox*>(u"leaveQuestion"_s)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* question =
        window_parts::TextMessageBox(QMessageBox::Question, windowTitle(),
                                     window_parts::FromUtf8(text), QMessageBox::NoButton, this);
    question->setObjectName(u"leaveQuestion"_s);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes =
        question->addButton(window_parts::FromUtf8(practice::InterruptYes), QMessageBox::YesRole);
    QPushButton* no =
        question->addButton(window_parts::FromUtf8(practice::InterruptNo), QMessageBox::NoRole);
    question->setDefaultButton(no);
    question->setEscapeButton(no);
    connect(question, &QMessageBox::buttonClicked, this,
            [this, yes, next = std::move(next)](QAbstractButton* clicked) {
                if (clicked == yes) {
                    leaving = true;
                    close();
                    if (next) {
                        next();
                    }
                }
            });
    question->open();
    no->setFocus(Qt::OtherFocusReason);
}

practice::Answer PracticeWindow::chosen() const {
    practice::Answer answer;
    for (const practice::Group group : practice::Groups) {
        const auto& buttonsOfGroup = options[static_cast<std::size_t>(group)];
        for (std::size_t index = 0; index < buttonsOfGroup.size(); ++index) {
            if (buttonsOfGroup[index]->isChecked()) {
                answer.choice(group) = static_cast<int>(index);
            }
        }
    }
    return answer;
}

// Shows the session's screen, changing only what differs from the screen
// shown before: each change is a repaint. What goes is hidden only after the
// focus has moved on: a focused control that is hidden would hand the focus
// on by itself, and a screen reader would speak that.
void PracticeWindow::present() {
    const practice::Screen& screen = practiceSession.screen();
    // The minute the test ended names its result, however often handed in.
    if (screen.phase == practice::Phase::Finished && shown.phase != practice::Phase::Finished) {
        ended = currentMinute();
    }
    // Nothing is shown yet before the first screen, which has a title.
    const bool first = shown.title.empty();
    const auto changed = [&](auto member) {
        return first || screen.*member != shown.*member;
    };
    std::vector<QWidget*> going;
    const auto showIf = [&going](QWidget* widget, bool visible) {
        if (visible) {
            widget->show();
        } else if (!widget->isHidden()) {
            going.push_back(widget);
        }
    };
    if (changed(&practice::Screen::title)) {
        setWindowTitle(window_parts::FromUtf8(screen.title));
    }
    if (changed(&practice::Screen::progress)) {
        progress->setText(window_parts::FromUtf8(screen.progress));
    }
    if (changed(&practice::Screen::adverb)) {
        adverb->setText(window_parts::FromUtf8(screen.adverb));
    }
    showIf(progress, !screen.progress.empty());
    showIf(adverb, !screen.adverb.empty());
    const bool naming = screen.phase == practice::Phase::Naming;
    showIf(pupilLabel, naming);
    showIf(pupilName, naming);
    for (QGroupBox* group : groups) {
        showIf(group, screen.groupsShown);
    }
    presentOptions(screen);
    // The verdict while checked, the score at the end: one large line.
    const std::string& line = screen.verdict.empty() ? screen.heading : screen.verdict;
    const std::string& shownLine = shown.verdict.empty() ? shown.heading : shown.verdict;
    if (first || line != shownLine || screen.tone != shown.tone) {
        verdict->setText(window_parts::FromUtf8(line));
        setTextColour(verdict, screen.tone);
    }
    showIf(verdict, !line.empty());
    // A box that is to take the focus gets its new text after the focus:
    // its caret moving first draws a screen reader's attention there ahead
    // of the focus, which then says nothing.
    QWidget* target = focusTarget(screen.focus);
    const bool bodyChanged = changed(&practice::Screen::body);
    if (bodyChanged && target != feedback) {
        feedback->setPlainText(lineBreaks(screen.body));
    }
    if (changed(&practice::Screen::rounds)) {
        rounds->setText(window_parts::FromUtf8(screen.rounds));
    }
    showIf(rounds, !screen.rounds.empty());
    if (changed(&practice::Screen::kept) || screen.keptTone != shown.keptTone) {
        kept->setText(window_parts::FromUtf8(screen.kept));
        setTextColour(kept, screen.keptTone);
    }
    showIf(kept, !screen.kept.empty());
    const auto offered = [&screen](Action action) {
        return std::find(screen.actions.begin(), screen.actions.end(), action) !=
               screen.actions.end();
    };
    for (std::size_t index = 0; index < Buttons.size(); ++index) {
        showIf(buttons[index], offered(Buttons[index].action));
    }
    shown = screen;
    lockLookup();
    announce(target, window_parts::FromUtf8(screen.announcement));
    if (bodyChanged && target == feedback) {
        feedback->setPlainText(lineBreaks(screen.body));
    }
    for (QWidget* widget : going) {
        widget->hide();
    }
}

// The choices as the session holds them, and after a check the signs
// beside them: the right option in bold with a tick, in green; a different
// choice with a cross, in red.
void PracticeWindow::presentOptions(const practice::Screen& screen) {
    for (std::size_t group = 0; group < options.size(); ++group) {
        const auto labels = practice::OptionLabels(practice::Groups[group]);
        const int choice = screen.answer.choice(practice::Groups[group]);
        for (std::size_t index = 0; index < options[group].size(); ++index) {
            QRadioButton* option = options[group][index];
            const practice::Sign sign = index < screen.signs[group].size()
                                            ? screen.signs[group][index]
                                            : practice::Sign::None;
            const practice::Sign before = index < shown.signs[group].size()
                                              ? shown.signs[group][index]
                                              : practice::Sign::None;
            const bool chosenHere = choice == static_cast<int>(index);
            if (option->isChecked() != chosenHere) {
                // An exclusive group keeps one option checked: unchecking
                // the last needs the group undone for a moment.
                option->setAutoExclusive(false);
                option->setChecked(chosenHere);
                option->setAutoExclusive(true);
            }
            if (sign == before && !option->text().isEmpty()) {
                continue;
            }
            const std::string_view mark = practice::SignText(sign);
            option->setText(mark.empty() ? window_parts::FromUtf8(labels[index])
                                         : window_parts::FromUtf8(labels[index]) + u' ' +
                                               window_parts::FromUtf8(mark));
            option->setFont(weight(sign == practice::Sign::Right));
            if (sign == practice::Sign::None) {
                option->setPalette(QPalette());
            } else {
                setTextColour(option, signTone(sign));
            }
        }
    }
}

QWidget* PracticeWindow::focusTarget(const practice::Focus& focus) const {
    switch (focus.target) {
    case practice::Focus::Target::Name:
        return pupilName;
    case practice::Focus::Target::Option:
        return options[static_cast<std::size_t>(focus.group)].front();
    case practice::Focus::Target::Button:
        for (std::size_t index = 0; index < Buttons.size(); ++index) {
            if (Buttons[index].action == focus.action) {
                return buttons[index];
            }
        }
        break;
    case practice::Focus::Target::Body:
    case practice::Focus::Target::Word:
        break;
    }
    return feedback;
}

void PracticeWindow::announce(QWidget* target, const QString& message) {
    QWidget* receiver = target->hasFocus() ? feedback : target;
    receiver->setAccessibleDescription(message);
    receiver->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::setSavePathAsker(lesson_files::SavePathAsker next) {
    asker = std::move(next);
}

results::Result PracticeWindow::result() const {
    return results::ResultOf(practiceSession, ended, BEL_ADVERBS_VERSION);
}

void PracticeWindow::saveResultFile() {
    const QString path = lesson_files::AskSavePath(
        asker, window_parts::FromUtf8(practice::SaveResultCaption),
        window_parts::FromUtf8(results::HandInName(practiceSession, ended)),
        window_parts::FromUtf8(practice::ResultFileKind),
        window_parts::FromUtf8(results::FileSuffix));
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = saved_file::SaveBytes(path, results::WriteFile(result()));
    if (!mistake.isEmpty()) {
        practiceSession.resultNotKept(mistake.toStdString());
    } else {
        practiceSession.resultKept(QDir::toNativeSeparators(path).toStdString());
    }
    present();
}

void PracticeWindow::copyCode() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString code = window_parts::FromUtf8(results::WriteCode(result()));
    clipboard->setText(code);
    if (clipboard->text() == code) {
        practiceSession.codeHandedIn(Action::CopyCode);
    } else {
        practiceSession.codeNotHandedIn(Action::CopyCode);
    }
    present();
}

void PracticeWindow::saveResult() {
    const QString path = lesson_files::AskSavePath(
        asker, window_parts::FromUtf8(practice::SaveResultCaption),
        window_parts::FromUtf8(results::HandInName(practiceSession, ended)),
        window_parts::FromUtf8(practice::PdfKind), u".pdf"_s);
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = lesson_files::WriteResultPdf(
        window_parts::FromUtf8(practiceSession.setup().title),
        window_parts::FromUtf8(shown.heading), window_parts::FromUtf8(shown.body), path);
    if (!mistake.isEmpty()) {
        practiceSession.resultNotKept(mistake.toStdString());
        present();
        return;
    }
    practiceSession.resultKept(QDir::toNativeSeparators(path).toStdString());
    present();
    emit documentWritten(path);
}

void PracticeWindow::setZoom(int percent) {
    const int step = window_parts::window_zoom::FittingStep(
        this, window_parts::qt_definition::PracticeClientSize, percent);
    if (step != zoomStep) {
        scaleTo(step);
        if (shownOnce) {
            window_parts::window_zoom::CentreOnScreen(
                this, zoom::Scaled(window_parts::qt_definition::PracticeClientSize, step));
        }
    }
}

int PracticeWindow::zoom() const {
    return zoomStep;
}

void PracticeWindow::scaleTo(int step) {
    zoomStep = step;
    window_parts::zoom_style::SetStep(this, step);
    setFixedSize(zoom::Scaled(window_parts::qt_definition::PracticeClientSize, step));
    setFont(window_parts::window_zoom::ScaledFont(step));
    adverb->setFont(LargeFont(step, window_parts::qt_definition::AskedAdverbScale));
    verdict->setFont(LargeFont(step, window_parts::qt_definition::VerdictScale));
    const int margin = zoom::Scaled(window_parts::qt_definition::PracticeMargin, step);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(margin);
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owner hidden by the program, not minimised: it was closed, and the
    // practice closes unasked.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        leaving = true;
        close();
        return false;
    }
    // The owner about to close: a result not handed in is asked about here,
    // and the owner closes after a yes.
    if (watched == parentWidget() && event->type() == QEvent::Close && isVisible() &&
        !practiceSession.closingQuestion().empty()) {
        event->ignore();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        askBeforeLeaving(practiceSession.closingQuestion(),
                         [owner = parentWidget()] { owner->close(); });
        return true;
    }
    // After a check the answer stands: the options take no input, but they
    // keep their look, so that the marks and colours read at a distance.
    if (shown.optionsLocked && isInput(event) && qobject_cast<QRadioButton*>(watched)) {
        return true;
    }
    // A group's mnemonic goes to its chosen option, or to its first: the
    // group box itself would go back to the option last visited, even in an
    // earlier question.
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
            target->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::showEvent(QShowEvent* event) {
    if (!shownOnce) {
        setZoom(zoomStep);
        window_parts::window_zoom::CentreOnScreen(
            this, zoom::Scaled(window_parts::qt_definition::PracticeClientSize, zoomStep));
        shownOnce = true;
        // The focus frame shows from the start, not only after the first
        // Tab: the pupil answers with the keyboard from here.
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    QWidget::showEvent(event);
    lockLookup();
}

void PracticeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    lockLookup();
}

void PracticeWindow::lockLookup() {
    if (auto* lookup = dynamic_cast<window_parts::LookupLock*>(parentWidget())) {
        const bool closed = isVisible() && practiceSession.screen().lookupClosed;
        lookup->setLookupClosed(closed ? window_parts::FromUtf8(practice::LookupClosedText)
                                       : QString());
    }
}

// The close button, like Esc, asks before a round in progress is left; a
// close that does not come from the pupil (the program ending) is never
// refused. Back to the window it was opened from.
void PracticeWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && !leaving && practiceSession.leavingAsks()) {
        event->ignore();
        askBeforeLeaving(practiceSession.leavingQuestion());
        return;
    }
    QWidget::closeEvent(event);
    if (parentWidget()) {
        parentWidget()->activateWindow();
    }
}

namespace {

PracticeWindow* keptPractice(QWidget& owner) {
    return owner.findChild<PracticeWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

PracticeWindow* madeFor(QWidget& owner, int zoomStep, practice::Setup setup) {
    auto* window = new PracticeWindow(std::move(setup), zoomStep, &owner);
    QObject::connect(window, &PracticeWindow::documentWritten, window, [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
    return window;
}

void bringForward(PracticeWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Each opening is a new session: nothing of the last is kept but the
// controls. A window made anew each time would have the style draw and keep
// its buttons, frames and options again, for colours that are new to it
// with every widget.
PracticeWindow* OpenPractice(QWidget& owner, int zoomStep) {
    PracticeWindow* window = keptPractice(owner);
    if (!window) {
        window = madeFor(owner, zoomStep, practice::Setup{});
    } else if (window->isHidden()) {
        window->restart(zoomStep, practice::Setup{});
    }
    bringForward(window);
    return window;
}

void OpenPracticeOn(QWidget& owner, int zoomStep, practice::Setup setup) {
    PracticeWindow* window = keptPractice(owner);
    if (!window) {
        bringForward(madeFor(owner, zoomStep, std::move(setup)));
        return;
    }
    const auto restart = [window, zoomStep, setup] {
        window->restart(zoomStep, setup);
        bringForward(window);
    };
    if (window->isHidden()) {
        restart();
        return;
    }
    bringForward(window);
    window->leaveThen(restart);
}

} // namespace practice_window
