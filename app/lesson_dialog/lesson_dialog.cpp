#include "lesson_dialog/lesson_dialog.h"

#include "adverb_ticks.h"
#include "lesson/picks.h"
#include "lesson/sheets.h"
#include "lesson_dialog/lesson_start.h"
#include "lesson_files/lesson_file.h"
#include "lesson_files/pdf_sheets.h"
#include "lesson_files/save_path.h"
#include "lexicon/lexicon.h"
#include "practice_window/practice_window.h"
#include "window_parts/qt_definition.h"
#include "window_parts/utf8.h"
#include "window_parts/window_zoom.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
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
#include <QSpinBox>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lesson_dialog {

namespace {

// The program's one setting, per user, in a text file on every system
// (~/.config/bel-adverbs/bel-adverbs.ini, %APPDATA%\bel-adverbs\ on
// Windows), which a test can put elsewhere.
const QString SettingsName = u"bel-adverbs"_s;
const QString PageAddressKey = u"lesson/pageAddress"_s;

QString savedPageAddress() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsName, SettingsName)
        .value(PageAddressKey)
        .toString();
}

void savePageAddress(const QString& address) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SettingsName, SettingsName);
    if (address.isEmpty()) {
        settings.remove(PageAddressKey);
    } else {
        settings.setValue(PageAddressKey, address);
    }
}

// The page's address as a link can start: on the web or on this disk.
bool isPageAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    if (url.scheme() == u"file"_s) {
        return !url.path().isEmpty();
    }
    return (url.scheme() == u"https"_s || url.scheme() == u"http"_s) && !url.host().isEmpty();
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
    , count(new QSpinBox(this))
    , countOf(new QLabel(this))
    , pageAddress(new QLineEdit(this))
    , pupilsLink(new QLineEdit(this))
    , status(new QLineEdit(this))
    , startButton(button(window_parts::FromUtf8(lesson::StartText), this))
    , step(zoomStep)
    , asker(lesson_files::FileDialogAsker(this)) {
    setWindowTitle(window_parts::FromUtf8(lesson::DialogTitle));
    setPalette(window_parts::qt_definition::Palette());
    setFont(window_parts::window_zoom::ScaledFont(step));

    title->setObjectName(u"title"_s);
    title->setMaxLength(static_cast<int>(lesson::MaxTitleLength));
    countOf->setTextFormat(Qt::PlainText);
    adverbs->setObjectName(u"adverbs"_s);
    connect(adverbs, &AdverbTicks::ticked, this, &LessonDialog::adverbTicked);

    // The buttons that tick a kind, those that tick a meaning, then none.
    auto* picks = new QGridLayout;
    std::vector<QWidget*> pickButtons;
    const std::vector<lesson::Pick> all = lesson::Picks();
    const int half = static_cast<int>(all.size() / 2);
    for (int index = 0; index < std::ssize(all); ++index) {
        const lesson::Pick& pick = all[static_cast<std::size_t>(index)];
        QPushButton* each = button(QString::fromStdString(pick.text), this);
        connect(each, &QPushButton::clicked, this, [this, rows = pick.rows] { tick(rows); });
        picks->addWidget(each, index % half, index / half);
        pickButtons.push_back(each);
    }
    QPushButton* none = button(window_parts::FromUtf8(lesson::PickNoneText), this);
    none->setObjectName(u"pickNone"_s);
    connect(none, &QPushButton::clicked, this, &LessonDialog::untickAll);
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

    count->setObjectName(u"count"_s);
    count->setRange(1, 1);
    countOf->setObjectName(u"countOf"_s);
    connect(count, &QSpinBox::valueChanged, this,
            [this](int value) { countIsAll = value == count->maximum(); });
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(count);
    countRow->addWidget(countOf);
    countRow->addStretch();

    pageAddress->setObjectName(u"pageAddress"_s);
    pageAddress->setPlaceholderText(u"https://…/bel-adverbs.html"_s);
    pageAddress->setText(savedPageAddress());
    connect(pageAddress, &QLineEdit::textEdited, this, [this](const QString& address) {
        savePageAddress(address.trimmed());
        showLink();
    });
    pupilsLink->setObjectName(u"link"_s);
    pupilsLink->setReadOnly(true);
    status->setObjectName(u"status"_s);
    status->setReadOnly(true);
    status->setAccessibleName(window_parts::FromUtf8(lesson::MessageName));
    status->setFrame(false);

    QPushButton* saveButton = button(withMnemonic(lesson::SaveText, 5), this);
    QPushButton* worksheetButton = button(withMnemonic(lesson::WorksheetText, 0), this);
    saveButton->setObjectName(u"save"_s);
    worksheetButton->setObjectName(u"worksheet"_s);
    startButton->setObjectName(u"start"_s);
    startButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &LessonDialog::save);
    connect(worksheetButton, &QPushButton::clicked, this, &LessonDialog::writeWorksheet);
    connect(startButton, &QPushButton::clicked, this, &LessonDialog::start);
    connect(title, &QLineEdit::textChanged, this, &LessonDialog::lessonChanged);
    connect(exercise, &QRadioButton::toggled, this, &LessonDialog::lessonChanged);

    auto* form = new QFormLayout;
    form->addRow(labelFor(lesson::TitleLabel, 0, title, this), title);
    auto* choice = new QHBoxLayout;
    choice->addWidget(adverbs, 1);
    choice->addLayout(picks);
    form->addRow(labelFor(lesson::AdverbsLabel, 0, adverbs, this), choice);
    form->addRow(modes);
    form->addRow(labelFor(lesson::CountLabel, 0, count, this), countRow);
    form->addRow(labelFor(lesson::PageAddressLabel, 0, pageAddress, this), pageAddress);
    form->addRow(labelFor(lesson::LinkLabel, 0, pupilsLink, this), pupilsLink);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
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
    order.insert(order.end(), {exercise, test, count, pageAddress, pupilsLink, status, saveButton,
                               worksheetButton, startButton});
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

    lessonChanged();
    title->setFocus();
}

int LessonDialog::zoom() const {
    return step;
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
    return {title->text().trimmed().toStdString(), ticked,
            test->isChecked() ? practice::Mode::Test : practice::Mode::Exercise, count->value()};
}

QString LessonDialog::link() const {
    const QString address = pageAddress->text().trimmed();
    const lesson::Lesson made = lesson();
    if (!isPageAddress(address) || !lesson::Check(made).empty()) {
        return {};
    }
    return QString::fromStdString(lesson::Link(address.toStdString(), made));
}

// From its start, the page's address first.
void LessonDialog::showLink() {
    pupilsLink->setText(link());
    pupilsLink->setCursorPosition(0);
}

QString LessonDialog::message() const {
    return status->text();
}

void LessonDialog::setSavePathAsker(lesson_files::SavePathAsker next) {
    asker = std::move(next);
}

void LessonDialog::tick(const std::vector<int>& rows) {
    for (const int row : rows) {
        adverbs->setTicked(row, true);
    }
}

void LessonDialog::untickAll() {
    for (int row = 0; row < static_cast<int>(lexicon::RowCount); ++row) {
        adverbs->setTicked(row, false);
    }
}

void LessonDialog::adverbTicked(int row, bool on) {
    const auto at = std::find(ticked.begin(), ticked.end(), row);
    if (on && at == ticked.end()) {
        ticked.push_back(row);
    } else if (!on && at != ticked.end()) {
        ticked.erase(at);
    }
    lessonChanged();
}

// The number of questions follows the ticks: all of them until the teacher
// asks for fewer.
void LessonDialog::lessonChanged() {
    const int rows = std::max<int>(1, static_cast<int>(ticked.size()));
    const bool all = countIsAll;
    count->setMaximum(rows);
    if (all) {
        count->setValue(rows);
    }
    countIsAll = count->value() == rows;
    countOf->setText(QString::fromStdString(lesson::CountOfText(static_cast<int>(ticked.size()))));
    showLink();
}

bool LessonDialog::fitOrSaid() {
    const std::string mistake = lesson::Check(lesson());
    if (mistake.empty()) {
        return true;
    }
    const bool titleAtFault = !lesson::CheckTitle(lesson().title).empty();
    QWidget* field = titleAtFault ? static_cast<QWidget*>(title) : adverbs;
    say(QString::fromStdString(mistake), field);
    return false;
}

void LessonDialog::save() {
    if (!fitOrSaid()) {
        return;
    }
    const QString path = lesson_files::AskSavePath(
        asker, window_parts::FromUtf8(lesson::SaveLessonCaption), title->text().trimmed(),
        window_parts::FromUtf8(lesson::LessonFileKind), window_parts::FromUtf8(lesson::FileSuffix));
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = lesson_files::WriteLessonFile(lesson(), path);
    say(mistake.isEmpty() ? window_parts::FromUtf8(
                                lesson::LessonSavedText(QFileInfo(path).fileName().toStdString()))
                          : mistake,
        status);
}

void LessonDialog::writeWorksheet() {
    if (!fitOrSaid()) {
        return;
    }
    const QString path = lesson_files::AskSavePath(
        asker, window_parts::FromUtf8(lesson::SaveWorksheetCaption), title->text().trimmed(),
        window_parts::FromUtf8(lesson::WorksheetFileKind), u".pdf"_s);
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = lesson_files::WriteWorksheetPdf(lesson::MakeWorksheet(lesson()), path);
    say(mistake.isEmpty() ? window_parts::FromUtf8(lesson::WorksheetWrittenText(
                                QFileInfo(path).fileName().toStdString()))
                          : mistake,
        status);
    if (mistake.isEmpty()) {
        emit documentWritten(path);
    }
}

void LessonDialog::start() {
    if (!fitOrSaid()) {
        return;
    }
    emit started(lesson());
    accept();
}

void LessonDialog::say(const QString& line, QWidget* target) {
    // Focus that does not move is not spoken: then the message goes to the
    // message line itself, or from there to the title.
    QWidget* receiver = target;
    if (target->hasFocus()) {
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

LessonDialog* OpenLessonDialog(QWidget& owner, int zoomStep) {
    auto* dialog = owner.findChild<LessonDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new LessonDialog(zoomStep, &owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &LessonDialog::started, &owner,
                         [&owner, zoomStep](const lesson::Lesson& lesson) {
                             practice_window::OpenPracticeOn(owner, zoomStep,
                                                             lesson::ToSetup(lesson, Today()));
                         });
        QObject::connect(dialog, &LessonDialog::documentWritten, dialog, [](const QString& path) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        });
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

} // namespace lesson_dialog
