#include "lesson_dialog/lesson_dialog.h"

#include "adverb_ticks.h"
#include "class_link_window.h"
#include "lesson/editor.h"
#include "lesson/picks.h"
#include "lesson/sheets.h"
#include "lesson/texts.h"
#include "lesson_dialog/lesson_start.h"
#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "lesson_files/save_path.h"
#include "lexicon/lexicon.h"
#include "practice/texts.h"
#include "practice_window/practice_window.h"
#include "window_parts/kept_looks.h"
#include "window_parts/qt_definition.h"
#include "window_parts/text_message_box.h"
#include "window_parts/utf8.h"
#include "window_parts/window_zoom.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace lesson_dialog {

namespace {

// The program's one setting, per user, in a text file on every system
// (~/.config/bel-adverbs/bel-adverbs.ini, %APPDATA%\bel-adverbs\ on
// Windows), which a test can put elsewhere.
const QString SettingsName = u"bel-adverbs"_s;
const QString PageAddressKey = u"lesson/pageAddress"_s;

// The user's own address, or else the one the school set for the computer
// (C:\ProgramData\bel-adverbs\, /etc/xdg/bel-adverbs/).
QString savedPageAddress() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName, SettingsName)
        .value(PageAddressKey)
        .toString();
}

QString schoolPageAddress() {
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, SettingsName, SettingsName)
        .value(PageAddressKey)
        .toString();
}

void savePageAddress(const QString& address) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SettingsName, SettingsName);
    // A cleared field removes the key instead of storing an empty value; savedPageAddress reads
    // both as empty.
    if (address.isEmpty()) {
        settings.remove(PageAddressKey);
    } else {
        settings.setValue(PageAddressKey, address);
    }
}

// A label whose mnemonic (the letter after `mnemonic` characters) takes the
// keyboard to `buddy`, which is named for screen readers by the same words.
QLabel* labelFor(std::string_view words, int mnemonic, QWidget* buddy, QWidget* parent) {
    QString text = window_parts::FromUtf8(words);
    buddy->setAccessibleName(QString(text).remove(u':'));
    text.insert(mnemonic, u'&');
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

QPushButton* button(const QString& text, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default and take over as the default button when focused.
    // With that off, the start button set as default in the constructor keeps that role.
    made->setAutoDefault(false);
    made->setAccessibleName(QString(text).remove(u'&'));
    return made;
}

QString withMnemonic(std::string_view words, int at) {
    return window_parts::FromUtf8(words).insert(at, u'&');
}

// Asks for the whole of what it holds: the dialog scrolls its controls only
// on a screen too small for them.
class WholeScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

LessonDialog::LessonDialog(int zoomStep, QWidget* parent)
    : QDialog(parent)
    , title(new QLineEdit(this))
    , adverbs(new AdverbTicks(this))
    , exercise(new QRadioButton(withMnemonic(lesson::ModeText(practice::Mode::Exercise), 0), this))
    , test(new QRadioButton(withMnemonic(lesson::ModeText(practice::Mode::Test), 0), this))
    // Alt+М and Alt+Ч: their first letters are other controls'.
    , wordsTask(new QRadioButton(withMnemonic(practice::TaskText(practice::Task::Words), 2), this))
    , sentencesTask(
          new QRadioButton(withMnemonic(practice::TaskText(practice::Task::Sentences), 4), this))
    , directionAsPlace(new QCheckBox(withMnemonic(lesson::DirectionAsPlaceText, 2), this))
    , count(new QSpinBox(this))
    , countOf(new QLabel(this))
    , pageAddress(new QLineEdit(this))
    , pupilsLink(new QLineEdit(this))
    , showToClass(button(withMnemonic(lesson::ShowToClassText, 10), this))
    , twoVariants(new QCheckBox(withMnemonic(lesson::TwoVariantsText, 0), this))
    , status(new QLineEdit(this))
    , startButton(button(window_parts::FromUtf8(lesson::StartText), this))
    , step(zoomStep)
    , asker(lesson_files::FileDialogAsker(this))
    , openAsker([this] {
        return QFileDialog::getOpenFileName(
            this, window_parts::FromUtf8(lesson::OpenLessonCaption), QString(),
            u"%1 (*%2)"_s.arg(window_parts::FromUtf8(lesson::LessonFileKind),
                              window_parts::FromUtf8(lesson::FileSuffix)));
    }) {
    setWindowTitle(window_parts::FromUtf8(lesson::DialogTitle));
    setPalette(window_parts::qt_definition::Palette());
    if (parent) {
        parent->installEventFilter(this);
    }
    setFont(window_parts::window_zoom::ScaledFont(step));

    title->setObjectName(u"title"_s);
    title->setMaxLength(static_cast<int>(lesson::MaxTitleLength));
    countOf->setTextFormat(Qt::PlainText);
    adverbs->setObjectName(u"adverbs"_s);
    connect(adverbs, &AdverbTicks::ticked, this, [this](int row, bool on) {
        editor.tick(row, on);
        showEditor();
    });

    // The buttons that tick a kind, those that tick a meaning, then none.
    auto* picks = new QGridLayout;
    std::vector<QWidget*> pickButtons;
    const std::vector<lesson::Pick> all = lesson::Picks();
    const int half = static_cast<int>(all.size() / 2);
    for (int index = 0; index < std::ssize(all); ++index) {
        const lesson::Pick& pick = all[static_cast<std::size_t>(index)];
        QPushButton* each = button(QString::fromStdString(pick.text), this);
        connect(each, &QPushButton::clicked, this, [this, rows = pick.rows] {
            editor.tickAll(rows);
            showEditor();
        });
        picks->addWidget(each, index % half, index / half);
        pickButtons.push_back(each);
    }
    QPushButton* none = button(window_parts::FromUtf8(lesson::PickNoneText), this);
    none->setObjectName(u"pickNone"_s);
    connect(none, &QPushButton::clicked, this, [this] {
        editor.untickAll();
        showEditor();
    });
    picks->addWidget(none, half, 0);
    pickButtons.push_back(none);

    exercise->setObjectName(u"exercise"_s);
    test->setObjectName(u"test"_s);
    exercise->setChecked(true);
    auto* modes = new QGroupBox(window_parts::FromUtf8(lesson::ModeTitle), this);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->addWidget(exercise);
    modeRow->addWidget(test);
    modeRow->addStretch();
    wordsTask->setObjectName(u"wordsTask"_s);
    sentencesTask->setObjectName(u"sentencesTask"_s);
    wordsTask->setChecked(true);
    auto* tasks = new QGroupBox(window_parts::FromUtf8(lesson::TaskTitle), this);
    auto* taskRow = new QHBoxLayout(tasks);
    taskRow->addWidget(wordsTask);
    taskRow->addWidget(sentencesTask);
    taskRow->addStretch();
    auto* modeAndTask = new QHBoxLayout;
    modeAndTask->addWidget(modes, 1);
    modeAndTask->addWidget(tasks, 1);
    directionAsPlace->setObjectName(u"directionAsPlace"_s);

    count->setObjectName(u"count"_s);
    countOf->setObjectName(u"countOf"_s);
    connect(count, &QSpinBox::valueChanged, this, [this](int value) {
        editor.setCount(value);
        showEditor();
    });
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(count);
    countRow->addWidget(countOf);
    countRow->addStretch();

    pageAddress->setObjectName(u"pageAddress"_s);
    pageAddress->setPlaceholderText(u"https://…/bel-adverbs.html"_s);
    pageAddress->setText(savedPageAddress());
    editor.setPageAddress(pageAddress->text().toStdString());
    editor.setSchoolPageAddress(schoolPageAddress().toStdString());
    connect(pageAddress, &QLineEdit::textEdited, this, [this](const QString& address) {
        savePageAddress(address.trimmed());
        editor.setPageAddress(address.toStdString());
        showEditor();
    });
    // Said as the teacher leaves the address, not at every letter typed.
    connect(pageAddress, &QLineEdit::editingFinished, this, [this] {
        editor.leaveAddress();
        if (pageAddress->text().trimmed().toStdString() != editor.pageAddress()) {
            pageAddress->setText(window_parts::FromUtf8(editor.pageAddress()));
            showEditor();
        }
        status->setText(window_parts::FromUtf8(editor.message()));
        status->setCursorPosition(0);
    });
    pupilsLink->setObjectName(u"link"_s);
    pupilsLink->setReadOnly(true);
    status->setObjectName(u"status"_s);
    status->setReadOnly(true);
    status->setAccessibleName(window_parts::FromUtf8(lesson::MessageName));
    status->setFrame(false);

    showToClass->setObjectName(u"showToClass"_s);
    connect(showToClass, &QPushButton::clicked, this, &LessonDialog::showLinkToClass);
    QPushButton* openButton = button(withMnemonic(lesson::OpenText, 0), this);
    QPushButton* saveButton = button(withMnemonic(lesson::SaveText, 5), this);
    QPushButton* worksheetButton = button(withMnemonic(lesson::WorksheetText, 0), this);
    openButton->setObjectName(u"open"_s);
    saveButton->setObjectName(u"save"_s);
    worksheetButton->setObjectName(u"worksheet"_s);
    twoVariants->setObjectName(u"twoVariants"_s);
    startButton->setObjectName(u"start"_s);
    startButton->setDefault(true);
    connect(openButton, &QPushButton::clicked, this, &LessonDialog::openFile);
    connect(saveButton, &QPushButton::clicked, this, &LessonDialog::save);
    connect(worksheetButton, &QPushButton::clicked, this, &LessonDialog::writeWorksheet);
    connect(startButton, &QPushButton::clicked, this, &LessonDialog::start);
    connect(title, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor.setTitle(text.toStdString());
        showEditor();
    });
    connect(exercise, &QRadioButton::toggled, this, [this](bool on) {
        editor.setMode(on ? practice::Mode::Exercise : practice::Mode::Test);
        showEditor();
    });
    connect(sentencesTask, &QRadioButton::toggled, this, [this](bool on) {
        editor.setTask(on ? practice::Task::Sentences : practice::Task::Words);
        showEditor();
    });
    connect(directionAsPlace, &QCheckBox::toggled, this, [this](bool on) {
        editor.setDirectionAsPlace(on);
        showEditor();
    });

    auto* form = new QFormLayout;
    form->addRow(labelFor(lesson::TitleLabel, 0, title, this), title);
    auto* choice = new QHBoxLayout;
    choice->addWidget(adverbs, 1);
    choice->addLayout(picks);
    form->addRow(labelFor(lesson::AdverbsLabel, 0, adverbs, this), choice);
    form->addRow(modeAndTask);
    form->addRow(directionAsPlace);
    form->addRow(labelFor(lesson::CountLabel, 0, count, this), countRow);
    form->addRow(labelFor(lesson::PageAddressLabel, 0, pageAddress, this), pageAddress);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(pupilsLink, 1);
    linkRow->addWidget(showToClass);
    form->addRow(labelFor(lesson::LinkLabel, 0, pupilsLink, this), linkRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(twoVariants);
    buttons->addWidget(worksheetButton);
    buttons->addStretch();
    buttons->addWidget(startButton);
    // The message and the buttons stay in view; what is above them scrolls
    // where the screen is too small.
    auto* controls = new QWidget;
    controls->setObjectName(u"controls"_s);
    controls->setLayout(form);
    form->setContentsMargins(0, 0, 0, 0);
    scrolled = new WholeScrollArea(this);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setFocusPolicy(Qt::NoFocus);
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(controls);
    auto* column = new QVBoxLayout(this);
    column->addWidget(scrolled, 1);
    column->addWidget(status);
    column->addLayout(buttons);

    // Tab goes down the dialog as it reads: the list, the buttons beside
    // it, and on; "Започни" last.
    std::vector<QWidget*> order{title};
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        order.push_back(adverbs->box(row));
    }
    order.insert(order.end(), pickButtons.begin(), pickButtons.end());
    order.insert(order.end(), {exercise, test, wordsTask, sentencesTask, directionAsPlace, count,
                               pageAddress, pupilsLink, showToClass, status, openButton, saveButton,
                               twoVariants, worksheetButton, startButton});
    for (std::size_t index = 1; index < order.size(); ++index) {
        setTabOrder(order[index - 1], order[index]);
    }

    // A message is said as the focus arrives, once: it is gone from the
    // control the focus leaves, which would say it again on a later visit,
    // when it may no longer hold.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* left, QWidget*) {
        if (left && isAncestorOf(left)) {
            left->setAccessibleDescription(QString());
        }
    });
    window_parts::window_zoom::InstallZoomKeys(
        this, [this] { return step; }, [this](int next) { setZoom(next); });
    fitScreen();

    showEditor();
    title->setFocus();
    // Kept between openings, it is mostly shown again as it was.
    window_parts::kept_looks::Keep(this);
}

int LessonDialog::zoom() const {
    return step;
}

void LessonDialog::followZoom(int zoomStep) {
    if (zoomStep != step) {
        setZoom(zoomStep);
    }
}

// The dialog takes the size its controls ask for at the new step, up to the
// largest step at which that fits its screen.
void LessonDialog::setZoom(int percent) {
    const QSize atHundred = layout()->sizeHint() * 100 / step;
    const int fitting = window_parts::window_zoom::FittingStep(this, atHundred, percent);
    if (fitting == step) {
        return;
    }
    step = fitting;
    setFont(window_parts::window_zoom::ScaledFont(step));
    fitScreen();
    window_parts::window_zoom::CentreOnScreen(this, size());
}

// The frame is known only once the dialog has a window.
void LessonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitScreen();
}

void LessonDialog::fitScreen() {
    // The scroll area's hint is its controls', which it does not follow.
    scrolled->widget()->layout()->activate();
    scrolled->updateGeometry();
    layout()->activate();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = screen()->availableGeometry().size() - frame;
    QSize wanted = layout()->sizeHint();
    // Room for the scroll bar that a short screen brings, so that it does
    // not bring the other one too.
    if (wanted.height() > room.height()) {
        wanted.rwidth() += scrolled->verticalScrollBar()->sizeHint().width();
    }
    if (wanted.width() > room.width()) {
        wanted.rheight() += scrolled->horizontalScrollBar()->sizeHint().height();
    }
    resize(wanted.boundedTo(room));
}

lesson::Lesson LessonDialog::lesson() const {
    return editor.current();
}

bool LessonDialog::hasUnsavedChanges() const {
    return editor.hasUnsavedChanges();
}

QString LessonDialog::link() const {
    return window_parts::FromUtf8(editor.pupilsLink());
}

QString LessonDialog::message() const {
    return status->text();
}

void LessonDialog::setSavePathAsker(lesson_files::SavePathAsker next) {
    asker = std::move(next);
}

void LessonDialog::setOpenPathAsker(OpenPathAsker next) {
    openAsker = std::move(next);
}

void LessonDialog::showEditor() {
    const QSignalBlocker titleBlocked(title);
    const QSignalBlocker ticksBlocked(adverbs);
    const QSignalBlocker countBlocked(count);
    const QSignalBlocker modeBlocked(exercise);
    const QSignalBlocker taskBlocked(sentencesTask);
    const QSignalBlocker directionBlocked(directionAsPlace);
    if (const QString shown = window_parts::FromUtf8(editor.title()); title->text() != shown) {
        title->setText(shown);
    }
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        adverbs->setTicked(row, editor.isTicked(row));
    }
    (editor.mode() == practice::Mode::Test ? test : exercise)->setChecked(true);
    (editor.task() == practice::Task::Sentences ? sentencesTask : wordsTask)->setChecked(true);
    sentencesTask->setEnabled(editor.taskOffered());
    directionAsPlace->setChecked(editor.directionAsPlace());
    count->setRange(editor.countMinimum(), editor.countMaximum());
    count->setValue(editor.count());
    countOf->setText(window_parts::FromUtf8(editor.countOf()));
    // From its start, the page's address first.
    pupilsLink->setText(link());
    pupilsLink->setCursorPosition(0);
    // A phone opens only a page on the web.
    showToClass->setEnabled(editor.canShowToClass());
    // A message is shown as it is said; here it only goes, once mended.
    if (editor.message().empty()) {
        status->clear();
    }
}

QWidget* LessonDialog::fieldWidget(lesson::Field field) const {
    switch (field) {
    case lesson::Field::Title:
        return title;
    case lesson::Field::Adverbs:
        return adverbs;
    case lesson::Field::PageAddress:
        return pageAddress;
    case lesson::Field::Message:
        break;
    }
    return status;
}

bool LessonDialog::fitOrSaid() {
    if (editor.attempt()) {
        return true;
    }
    say(fieldWidget(editor.messageField()));
    return false;
}

void LessonDialog::sayNote(const QString& line) {
    editor.say(line.toStdString());
    say(status);
}

void LessonDialog::unlessUnsaved(std::string_view question, std::function<void()> then) {
    if (!editor.hasUnsavedChanges()) {
        then();
        return;
    }
    auto* asked =
        window_parts::TextMessageBox(QMessageBox::Question, windowTitle(),
                                     window_parts::FromUtf8(question), QMessageBox::NoButton, this);
    asked->setObjectName(u"unsavedQuestion"_s);
    asked->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes =
        asked->addButton(window_parts::FromUtf8(practice::InterruptYes), QMessageBox::YesRole);
    QPushButton* no =
        asked->addButton(window_parts::FromUtf8(practice::InterruptNo), QMessageBox::NoRole);
    asked->setDefaultButton(no);
    asked->setEscapeButton(no);
    connect(asked, &QMessageBox::buttonClicked, this,
            [yes, then = std::move(then)](QAbstractButton* clicked) {
                if (clicked == yes) {
                    then();
                }
            });
    asked->open();
    no->setFocus(Qt::OtherFocusReason);
}

bool LessonDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parentWidget() || event->type() != QEvent::Close ||
        !editor.hasUnsavedChanges()) {
        return QDialog::eventFilter(watched, event);
    }
    // The lesson is shown where the question is asked about it.
    event->ignore();
    show();
    raise();
    activateWindow();
    unlessUnsaved(lesson::UnsavedCloseQuestion, [this, owner = parentWidget()] {
        editor.revert();
        showEditor();
        owner->close();
    });
    return true;
}

void LessonDialog::reject() {
    unlessUnsaved(lesson::UnsavedCloseQuestion, [this] {
        editor.revert();
        showEditor();
        QDialog::reject();
    });
}

void LessonDialog::openFile() {
    unlessUnsaved(lesson::UnsavedOpenQuestion, [this] {
        const QString path = openAsker();
        if (path.isEmpty()) {
            return;
        }
        const lesson_files::LessonReading reading = lesson_files::ReadLessonFile(path);
        if (!reading.lesson) {
            sayNote(reading.mistake);
            return;
        }
        editor.load(*reading.lesson);
        showEditor();
        sayNote(window_parts::FromUtf8(
            lesson::LessonOpenedText(QFileInfo(path).fileName().toStdString())));
    });
}

void LessonDialog::save() {
    if (!fitOrSaid()) {
        return;
    }
    const QString path = lesson_files::AskSavePath(
        asker, window_parts::FromUtf8(lesson::SaveLessonCaption),
        window_parts::FromUtf8(lesson().title), window_parts::FromUtf8(lesson::LessonFileKind),
        window_parts::FromUtf8(lesson::FileSuffix));
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = lesson_files::WriteLessonFile(lesson(), path);
    if (mistake.isEmpty()) {
        editor.markSaved();
    }
    sayNote(mistake.isEmpty() ? window_parts::FromUtf8(lesson::LessonSavedText(
                                    QFileInfo(path).fileName().toStdString()))
                              : mistake);
}

void LessonDialog::writeWorksheet() {
    if (!fitOrSaid()) {
        return;
    }
    const QString path =
        lesson_files::AskSavePath(asker, window_parts::FromUtf8(lesson::SaveWorksheetCaption),
                                  window_parts::FromUtf8(lesson().title),
                                  window_parts::FromUtf8(lesson::WorksheetFileKind), u".pdf"_s);
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = lesson_files::WriteWorksheetPdf(
        lesson::MakeWorksheets(lesson(), twoVariants->isChecked()), path);
    sayNote(mistake.isEmpty() ? window_parts::FromUtf8(lesson::WorksheetWrittenText(
                                    QFileInfo(path).fileName().toStdString()))
                              : mistake);
    if (mistake.isEmpty()) {
        emit documentWritten(path);
    }
}

void LessonDialog::showLinkToClass() {
    if (!editor.canShowToClass()) {
        return;
    }
    auto* shown = new ClassLinkWindow(window_parts::FromUtf8(lesson().title), link(), this);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->showMaximized();
}

void LessonDialog::start() {
    if (!fitOrSaid()) {
        return;
    }
    // Kept as it is: the dialog opens on it again.
    unlessUnsaved(lesson::UnsavedStartQuestion, [this] {
        emit started(lesson());
        accept();
    });
}

void LessonDialog::say(QWidget* target) {
    const QString line = window_parts::FromUtf8(editor.message());
    // Focus that does not move is not spoken: then the message goes to the
    // message line itself, or from there to the title.
    QWidget* receiver = target;
    if (target->hasFocus() || target->isAncestorOf(QApplication::focusWidget())) {
        receiver = target == status ? static_cast<QWidget*>(title) : status;
    }
    // The message line is read as its text: a description would say it again.
    if (receiver != status) {
        receiver->setAccessibleDescription(line);
    }
    receiver->setFocus(Qt::OtherFocusReason);
    // Shown only now: the line's caret moving before would take a screen
    // reader's attention there ahead of the focus, which then says nothing.
    status->setText(line);
    status->setCursorPosition(0);
}

namespace {

// A lesson opened outside the dialog (a double-click, the command line),
// for the dialog to open on at its next opening; kept by the owner, so that
// no dialog need be made for it.
class OfferedLesson final : public QObject {
public:
    OfferedLesson(lesson::Lesson offered, QObject* owner)
        : QObject(owner)
        , lesson(std::move(offered)) {
        setObjectName(Name);
    }
    const lesson::Lesson lesson;

    static inline const QString Name = u"offeredLesson"_s;
    // The one `owner` holds, if any.
    static OfferedLesson* Of(QObject& owner) {
        return dynamic_cast<OfferedLesson*>(
            owner.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
    }
};

} // namespace

void LessonDialog::takeOffered(const lesson::Lesson& offered) {
    unlessUnsaved(lesson::UnsavedOpenQuestion, [this, offered] {
        editor.load(offered);
        showEditor();
    });
}

void OfferLesson(QWidget& owner, const lesson::Lesson& lesson) {
    delete OfferedLesson::Of(owner);
    new OfferedLesson(lesson, &owner);
}

// QDialog hides itself only after this class's members are gone, and the
// focus leaving the address field then would reach the editor.
LessonDialog::~LessonDialog() {
    QObject::disconnect(pageAddress, nullptr, this, nullptr);
}

LessonDialog* OpenLessonDialog(QWidget& owner, int zoomStep) {
    auto* dialog = owner.findChild<LessonDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new LessonDialog(zoomStep, &owner);
        QObject::connect(dialog, &LessonDialog::started, &owner,
                         [&owner, zoomStep](const lesson::Lesson& lesson) {
                             practice_window::OpenPracticeOn(owner, zoomStep,
                                                             lesson::ToSetup(lesson, Today()));
                         });
        QObject::connect(dialog, &LessonDialog::documentWritten, dialog, [](const QString& path) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        });
    }
    dialog->followZoom(zoomStep);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // Asked over the dialog, when what it holds is not saved.
    if (const std::unique_ptr<OfferedLesson> offered{OfferedLesson::Of(owner)}) {
        dialog->takeOffered(offered->lesson);
    }
    return dialog;
}

} // namespace lesson_dialog
