/*
 * Collects a lesson and the results handed in, and shows the table made from them. Files, folders,
 * drops and pasted codes all end in add(), which keeps their text in handedIn; rebuild() then
 * makes the whole table anew from the lesson and that list, and fillTable() sorts it and fills the
 * grid. Copying and saving read the same sorted table, so they follow the order on screen. What
 * happened is told through say(), which also moves the keyboard focus to the status line.
 */
#include "results_window/results_window.h"

#include "lesson_files/lesson_file.h"
#include "lexicon/lexicon.h"
#include "result_files/result_files.h"
#include "results/code.h"
#include "results/spreadsheet.h"
#include "results/texts.h"
#include "window_parts/qt_definition.h"
#include "window_parts/utf8.h"
#include "window_parts/window_zoom.h"
#include "window_parts/zoom_style.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using window_parts::FromUtf8;

namespace results_window {

namespace {

// In the order the constructor adds the choices to sortBy, since fillTable uses the choice's index
// to look up the key here. A new choice has to be put at the same place in both.
constexpr std::array<results::SortKey, 3> SortKeys{results::SortKey::Name, results::SortKey::Score,
                                                   results::SortKey::Time};

QPushButton* button(std::string_view text, const char16_t* name, QWidget* parent) {
    auto* made = new QPushButton(FromUtf8(text), parent);
    made->setObjectName(QString::fromUtf16(name));
    return made;
}

// An answer's cell is spoken whole: Orca reads a cell's name as the focus
// moves across the table, and neither its tooltip nor its description.
QTableWidgetItem* cell(const QString& text, const QString& description, bool spokenWhole) {
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable a cell can be selected and reached by keyboard, but not typed into.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (!description.isEmpty()) {
        // Qt reads a tooltip that looks like markup as markup: given as
        // markup of the text itself, a file's name shows as typed.
        item->setToolTip(Qt::convertFromPlainText(description));
        item->setData(Qt::AccessibleDescriptionRole, description);
    }
    if (spokenWhole) {
        item->setData(Qt::AccessibleTextRole, description);
    }
    return item;
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , asker(lesson_files::FileDialogAsker(this))
    , step(parent ? window_parts::zoom_style::StepOf(parent) : 100)
    , lessonLine(new QLabel(FromUtf8(results::NoLessonYetText), this))
    , pasted(new QPlainTextEdit(this))
    , sortBy(new QComboBox(this))
    , grid(new QTableWidget(this))
    , misses(new QListWidget(this))
    , apart(new QListWidget(this))
    , status(new QLabel(this)) {
    setWindowTitle(FromUtf8(results::WindowTitle));
    setObjectName(u"resultsWindow"_s);
    // The program's own light palette and font, zoomed as the window it was
    // opened from, for a projector.
    setPalette(window_parts::qt_definition::Palette());
    // Before the widgets are set up, because the height of the codes box below is measured from
    // the font this sets.
    setZoom(step);
    window_parts::window_zoom::InstallZoomKeys(
        this, [this] { return step; }, [this](int next) { setZoom(next); });
    setAcceptDrops(true);
    lessonLine->setObjectName(u"lessonLine"_s);
    pasted->setObjectName(u"pastedCodes"_s);
    pasted->setAccessibleName(FromUtf8(results::CodesLabel));
    // Tab moves on to the next control instead of typing a tab into the box, so the keyboard is
    // not caught there.
    pasted->setTabChangesFocus(true);
    // About four lines of text at the zoom the window opens with, leaving the height to the table.
    pasted->setMaximumHeight(fontMetrics().lineSpacing() * 4);
    sortBy->setObjectName(u"sortBy"_s);
    sortBy->setAccessibleName(FromUtf8(results::SortLabel));
    for (const std::string_view key :
         {results::SortNameText, results::SortScoreText, results::SortTimeText}) {
        sortBy->addItem(FromUtf8(key));
    }
    grid->setObjectName(u"classTable"_s);
    grid->setAccessibleName(FromUtf8(results::TableLabel));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table at once; the arrows still move from cell to cell.
    grid->setTabKeyNavigation(false);
    misses->setObjectName(u"misses"_s);
    misses->setAccessibleName(FromUtf8(results::MissesHeading));
    apart->setObjectName(u"apart"_s);
    apart->setAccessibleName(FromUtf8(results::ApartHeading));
    status->setObjectName(u"status"_s);
    status->setFocusPolicy(Qt::TabFocus);
    status->setTextInteractionFlags(Qt::TextSelectableByKeyboard);

    auto* lessonButton = button(results::OpenLessonText, u"openLessonButton", this);
    auto* filesButton = button(results::AddFilesText, u"addFilesButton", this);
    auto* folderButton = button(results::AddFolderText, u"addFolderButton", this);
    auto* codesButton = button(results::AddCodesText, u"addCodesButton", this);
    auto* copyButton = button(results::CopyTableText, u"copyTableButton", this);
    auto* saveButton = button(results::SaveTableText, u"saveTableButton", this);
    connect(lessonButton, &QPushButton::clicked, this, &ResultsWindow::chooseLesson);
    connect(filesButton, &QPushButton::clicked, this, &ResultsWindow::chooseFiles);
    connect(folderButton, &QPushButton::clicked, this, &ResultsWindow::chooseFolder);
    connect(codesButton, &QPushButton::clicked, this, [this] {
        addCodes(pasted->toPlainText());
        pasted->clear();
    });
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, &ResultsWindow::saveTable);
    // Connected after the choices were added: the first one added makes itself current, and that
    // signal would have filled the grid while the window was still being built. A new order only
    // refills the grid, with no say(), so the focus stays on the box.
    connect(sortBy, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(lessonButton);
    top->addWidget(lessonLine, 1);
    layout->addLayout(top);
    auto* adding = new QHBoxLayout;
    adding->addWidget(filesButton);
    adding->addWidget(folderButton);
    adding->addStretch();
    layout->addLayout(adding);
    auto* codesLabel = new QLabel(FromUtf8(results::CodesLabel), this);
    codesLabel->setBuddy(pasted);
    layout->addWidget(codesLabel);
    auto* codesRow = new QHBoxLayout;
    codesRow->addWidget(pasted, 1);
    codesRow->addWidget(codesButton);
    layout->addLayout(codesRow);
    auto* sorting = new QHBoxLayout;
    auto* sortLabel = new QLabel(FromUtf8(results::SortLabel), this);
    sortLabel->setBuddy(sortBy);
    sorting->addWidget(sortLabel);
    sorting->addWidget(sortBy);
    sorting->addStretch();
    sorting->addWidget(copyButton);
    sorting->addWidget(saveButton);
    layout->addLayout(sorting);
    // Spare height is shared three parts to the table and one to the two lists below it.
    layout->addWidget(grid, 3);
    auto* below = new QHBoxLayout;
    auto* missesColumn = new QVBoxLayout;
    missesColumn->addWidget(new QLabel(FromUtf8(results::MissesHeading), this));
    missesColumn->addWidget(misses);
    auto* apartColumn = new QVBoxLayout;
    apartColumn->addWidget(new QLabel(FromUtf8(results::ApartHeading), this));
    apartColumn->addWidget(apart);
    below->addLayout(missesColumn);
    below->addLayout(apartColumn);
    layout->addLayout(below, 1);
    layout->addWidget(status);
    resize(900, 640);
    // A lesson's title, a file's name and a reader's line are only text.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Done at the end of the constructor because it reaches only the labels that exist by now;
        // one made later has to set its own format.
        label->setTextFormat(Qt::PlainText);
    }
}

QString ResultsWindow::said() const {
    return status->text();
}

// Takes the place of the file dialog the constructor sets; saveTable passes whichever is held to
// AskSavePath.
void ResultsWindow::setSavePathAsker(lesson_files::SavePathAsker next) {
    asker = std::move(next);
}

void ResultsWindow::say(const QString& line) {
    status->setText(line);
    // Screen readers speak a control's description as the focus arrives.
    status->setAccessibleDescription(line);
    // Last, so that the new line and its description are in place when the focus arrives and is
    // announced.
    status->setFocus(Qt::OtherFocusReason);
}

void ResultsWindow::openLesson(const QString& path) {
    const lesson_files::LessonReading reading = lesson_files::ReadLessonFile(path);
    // A lesson that cannot be read changes nothing but the status line: the lesson open before,
    // its table and the results added all stay.
    if (!reading.lesson) {
        say(reading.mistake);
        return;
    }
    lesson = reading.lesson;
    lessonLine->setText(FromUtf8(results::LessonLineText(lesson->title)));
    // Results added earlier, even before any lesson was open, are judged against the new one here.
    rebuild();
}

void ResultsWindow::add(results::HandedIn handed) {
    // The same file or chat pasted twice is one result, not two.
    for (const results::HandedIn& earlier : handedIn) {
        // Compared by content, not by name: the same bytes under two names count once, and two
        // different files of one name are both kept. Empty texts are let through, so that two
        // files that could not be read are both kept, each under its own name.
        if (earlier.text == handed.text && !handed.text.empty()) {
            return;
        }
    }
    handedIn.push_back(std::move(handed));
}

// Sorts each path by what it is: a lesson by its ending, a folder by asking the disk, and the rest
// as results. The order of the paths does not decide what is counted, since the last rebuild uses
// the lesson then open and everything collected. Of two readable lessons the later one stays.
void ResultsWindow::addPaths(const QStringList& paths) {
    for (const QString& path : paths) {
        if (path.endsWith(u".bel-lesson"_s, Qt::CaseInsensitive)) {
            openLesson(path);
        } else if (QFileInfo(path).isDir()) {
            // Only result files are taken from a folder: a lesson lying in it is not opened.
            for (const QString& inside : result_files::ResultFilesIn(path)) {
                add(result_files::ReadResultFile(inside));
            }
        } else {
            add(result_files::ReadResultFile(path));
        }
    }
    rebuild();
}

void ResultsWindow::addCodes(const QString& text) {
    // Kept in a local until the loop ends, because the codes are read as views and each is copied
    // into a string of its own only when it is added.
    const std::string utf8 = text.toStdString();
    const auto found = results::FindCodes(utf8);
    if (found.empty()) {
        say(FromUtf8(results::NoCodesText));
        return;
    }
    for (const std::string_view code : found) {
        // The number goes on through the window's life and is used up even when add() drops a
        // repeat: after three codes pasted twice, the next new one is number 7. So no two codes
        // get the same number.
        add({results::CodeSourceText(++codes), std::string(code)});
    }
    rebuild();
}

void ResultsWindow::rebuild() {
    // What was added is not lost without a lesson: it waits in handedIn until openLesson comes
    // back here.
    if (!lesson) {
        say(FromUtf8(results::NoLessonYetText));
        return;
    }
    // Made from everything each time, never added to, so a change of lesson leaves no row behind
    // from the one before.
    shown = results::MakeTable(*lesson, handedIn);
    fillTable();
    misses->clear();
    // Adverbs first, then groups, in one list; both are counted against the number of rows, that
    // is the results accepted and not those set apart.
    for (const auto* list : {&shown.adverbMisses, &shown.groupMisses}) {
        for (const results::Miss& miss : *list) {
            misses->addItem(
                FromUtf8(results::MissLineText(miss.label, miss.pupils, shown.rows.size())));
        }
    }
    apart->clear();
    for (const results::Apart& each : shown.apart) {
        apart->addItem(FromUtf8(results::ApartLineText(each.source, each.line)));
    }
    // At the end, as it takes the focus: by then the grid and both lists hold what the counts
    // tell.
    say(FromUtf8(results::CountsText(shown.rows.size(), shown.apart.size())));
}

void ResultsWindow::fillTable() {
    // Sorts the kept table itself, not a copy, and does so before the cells are made, so that rows
    // and cells below stand in one order. An index of -1, no choice, is read as 0 and sorts by
    // name.
    results::Sort(shown,
                  SortKeys.at(static_cast<std::size_t>(std::max(0, sortBy->currentIndex()))));
    const auto cells = results::TableCells(shown);
    grid->clear();
    // The first line of cells is the headings, and its length sets the number of columns.
    grid->setColumnCount(static_cast<int>(cells.front().size()));
    grid->setRowCount(static_cast<int>(shown.rows.size()));
    QStringList headings;
    for (const std::string& heading : cells.front()) {
        headings.append(FromUtf8(heading));
    }
    grid->setHorizontalHeaderLabels(headings);
    for (std::size_t row = 0; row < shown.rows.size(); ++row) {
        // One further on than the pupil's row, past the headings: shown.rows[0] is drawn from
        // cells[1].
        const std::vector<std::string>& line = cells[row + 1];
        const results::PupilRow& pupil = shown.rows[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            // The answers start at the third column, so column 2 is cell 0. For columns 0 and 1
            // the unsigned subtraction wraps to a huge number, which is why answered tests the
            // column first and adverb is used as an index only when answered is true.
            const std::size_t adverb = column - 2;
            const bool answered = column >= 2 && adverb < pupil.cells.size();
            // An answer is described by its own text and the first column by where the result came
            // from; the other columns get no tooltip.
            const QString description = answered      ? FromUtf8(pupil.cells[adverb].description)
                                        : column == 0 ? FromUtf8(pupil.source)
                                                      : QString();
            // The grid owns the item from here and deletes it at the next clear().
            grid->setItem(static_cast<int>(row), static_cast<int>(column),
                          cell(FromUtf8(line[column]), description, answered));
        }
    }
    // After the cells are in, since the widths are taken from their contents.
    grid->resizeColumnsToContents();
}

void ResultsWindow::chooseLesson() {
    const QString path =
        QFileDialog::getOpenFileName(this, FromUtf8(results::OpenLessonText), QDir::homePath(),
                                     FromUtf8(results::LessonKind) + u" (*.bel-lesson)"_s);
    // A cancelled dialog gives an empty path, and the lesson in use stays.
    if (!path.isEmpty()) {
        openLesson(path);
    }
}

void ResultsWindow::chooseFiles() {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, FromUtf8(results::AddFilesText), QDir::homePath(),
                                      FromUtf8(results::ResultKind) + u" (*"_s +
                                          QString::fromUtf16(result_files::Suffix) + u")"_s);
    if (!paths.isEmpty()) {
        addPaths(paths);
    }
}

void ResultsWindow::chooseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, FromUtf8(results::AddFolderText), QDir::homePath());
    if (!folder.isEmpty()) {
        // A list of one, so that a chosen folder goes the same way as a dropped one.
        addPaths({folder});
    }
}

void ResultsWindow::copyTable() {
    // Tabs between the cells let a spreadsheet program paste them into separate columns.
    QApplication::clipboard()->setText(FromUtf8(results::TabSeparated(shown)));
    say(FromUtf8(results::TableCopiedText));
}

void ResultsWindow::saveTable() {
    // Used twice: passed to the asker with the save request, and given to the spreadsheet as its
    // title. With no lesson open the window's own title stands in.
    const QString title = lesson ? FromUtf8(lesson->title) : FromUtf8(results::WindowTitle);
    const QString path = lesson_files::AskSavePath(asker, FromUtf8(results::SaveTableCaption),
                                                   title, FromUtf8(results::SpreadsheetKind),
                                                   FromUtf8(results::SpreadsheetSuffix));
    // With no path nothing is written, and the status line keeps what it said.
    if (path.isEmpty()) {
        return;
    }
    const QString mistake = result_files::SaveSpreadsheet(shown, title, path);
    // An empty answer means the file was written whole; otherwise the answer is itself the line to
    // show.
    say(mistake.isEmpty()
            ? FromUtf8(results::TableSavedText(QDir::toNativeSeparators(path).toStdString()))
            : mistake);
}

void ResultsWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends the drop only if the drag was accepted here. Any link will do at this point; which
    // of them are local files is sorted out in dropEvent.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void ResultsWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // A link to a web page has no path on the disk and is passed over, while the files dropped
        // along with it are still added.
        if (url.isLocalFile()) {
            paths.append(url.toLocalFile());
        }
    }
    addPaths(paths);
    event->acceptProposedAction();
}

void ResultsWindow::setZoom(int next) {
    // Stored first, as the zoom keys read it to learn where the next step starts from.
    step = next;
    setFont(window_parts::window_zoom::ScaledFont(step));
    window_parts::zoom_style::SetStep(this, step);
}

ResultsWindow* OpenResults(QWidget& owner, const QStringList& paths) {
    // The owner's child is the only record of the window. Closing merely hides it, so opening it
    // again brings back the same lesson, results and zoom. Only direct children are searched, so a
    // results window deeper down is not taken for this one.
    auto* window = owner.findChild<ResultsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        // The owner is the parent: it deletes the window with itself and gives it its first zoom
        // step.
        window = new ResultsWindow(&owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (!paths.isEmpty()) {
        // After the window is shown and activated, so that the line said about the paths takes the
        // focus in a window already open.
        window->addPaths(paths);
    }
    return window;
}

} // namespace results_window
