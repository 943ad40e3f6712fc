#include "main_window/main_window.h"

#include "adverb_list.h"
#include "lexicon/lexicon.h"
#include "report/spoken.h"
#include "window_accessibility.h"
#include "window_parts/output_box.h"
#include "window_parts/qt_definition.h"
#include "window_parts/window_zoom.h"
#include "window_parts/zoom_style.h"
#include "zoom/zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QResource>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace main_window {

namespace {

QStringList adverbTexts() {
    QStringList texts;
    for (const std::string& text : lexicon::ColumnTexts(0)) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

// What a screen reader says after the selected row's adverb; nothing
// without a selection.
QString spokenKindAndMeaning(int row) {
    if (row < 0 || row >= static_cast<int>(lexicon::RowCount)) {
        return {};
    }
    const lexicon::AdverbEntry& entry = lexicon::Adverbs[static_cast<std::size_t>(row)];
    return QString::fromStdString(
        report::SpokenKindAndMeaning(entry.kindCode, entry.meaningCode, entry.proximityCode));
}

// Raw pixels (scripts/make-icon): a PNG would be decoded, and Qt would
// look through its image plugins first.
QIcon programIcon() {
    const QByteArray pixels = QResource(u":/icons/bel-adverbs.rgba"_s).uncompressedData();
    constexpr int side = 32;
    if (pixels.size() != side * side * 4) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                       QImage::Format_RGBA8888);
    // The image only borrows the bytes; the converted one has its own.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// The box lays its paragraphs out lazily and counts an unlaid one as one
// line; its line numbers hold once every paragraph is laid out.
void layOutEveryParagraph(const QPlainTextEdit* box) {
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
    }
}

// The first character of the box's top line, and back: the box scrolls by
// lines, which a new font and width wrap differently.
int topCharacter(const QPlainTextEdit* box) {
    layOutEveryParagraph(box);
    const int topLine = box->verticalScrollBar()->value();
    const QTextBlock block = box->document()->findBlockByLineNumber(topLine);
    const QTextLine line = block.layout()->lineAt(topLine - block.firstLineNumber());
    return block.position() + (line.isValid() ? line.textStart() : 0);
}

// Returns the top line, as far as the box can scroll.
int scrollToTop(QPlainTextEdit* box, int character) {
    layOutEveryParagraph(box);
    const QTextBlock block = box->document()->findBlock(character);
    const QTextLine line = block.layout()->lineForTextPosition(character - block.position());
    QScrollBar* scrollBar = box->verticalScrollBar();
    scrollBar->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
    return scrollBar->value();
}

} // namespace
} // namespace main_window

// The resources live in a static library: they must be registered by hand,
// from outside any namespace.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace main_window {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, window_parts::window_zoom::FixedWindowFlags())
    , Text1{new window_parts::OutputBox(this)}
    , adverbList(new AdverbList(this))
    , Label1(new QLabel(this))
    , adverbs(adverbList)
    , codeLists{report::CodeList(lexicon::ColumnTexts(1)),
                report::CodeList(lexicon::ColumnTexts(2)),
                report::CodeList(lexicon::ColumnTexts(3))}
    , outputBox(Text1[0])
    , report({adverbs, codeLists[0], codeLists[1], codeLists[2]}, {outputBox}) {
    initResources();
    InstallWindowAccessibility();
    setWindowTitle(window_parts::qt_definition::Caption());
    setWindowIcon(programIcon());
    setPalette(window_parts::qt_definition::Palette());

    // The label draws its caption's closing line break as an empty second
    // line; it shows the caption's one line.
    const QString title = QString::fromUtf8(window_definition::Label1Caption.data(),
                                            std::ssize(window_definition::Label1Caption))
                              .trimmed();
    Label1->setObjectName(u"Label1"_s);
    // The maker's address is set at build time, and still only text.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(title);
    Label1->setAccessibleName(title);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::Window, QColor(window_definition::Label1Background));
    Label1->setPalette(titlePalette);

    adverbList->setObjectName(u"List1_0"_s);
    adverbList->setSelectionMode(QAbstractItemView::SingleSelection);
    adverbList->setSortingEnabled(false);
    adverbList->setUniformItemSizes(true);
    adverbList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adverbList->setAccessibleName(window_parts::FromUtf8(window_definition::ListAccessibleName));
    adverbList->addItems(adverbTexts());
    // Only the adverb list can raise a click: the code lists are never shown.
    connect(adverbList, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(0); });

    QPlainTextEdit* output = Text1[0];
    output->setObjectName(u"Text1_0"_s);
    output->setAccessibleName(window_parts::FromUtf8(window_definition::BoxAccessibleName));
    // Read-only, yet with a caret, selection and copying from the keyboard.
    output->setReadOnly(true);
    output->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    output->setUndoRedoEnabled(false);
    output->setTabChangesFocus(true);
    output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    output->setWordWrapMode(QTextOption::WordWrap);
    output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown on the first show, once the box has its final width, so its text
    // is laid out once.
    outputBox.SetText(window_definition::InitialText());

    scaleTo(zoom::Steps.front());

    setTabOrder(Text1[0], adverbList);
    Text1[0]->setFocus();

    window_parts::window_zoom::InstallZoomKeys(
        this, [this] { return zoomStep; }, [this](int step) { setZoom(step); });

    // The practice is the program's, not this window's: the window only asks
    // for it.
    auto* practice = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(practice, &QShortcut::activated, this, &MainWindow::practiceRequested);
    connect(adverbList, &AdverbList::practiceRequested, this, &MainWindow::practiceRequested);
    auto* lesson = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(lesson, &QShortcut::activated, this, &MainWindow::lessonRequested);
    connect(adverbList, &AdverbList::lessonRequested, this, &MainWindow::lessonRequested);
}

QString MainWindow::outputText() const {
    return QString::fromStdString(outputBox.Text());
}

void MainWindow::List1_Click(std::int16_t Index) {
    report.List1_Click(Index);
    outputBox.present();
    adverbList->describeSelectedRow(spokenKindAndMeaning(adverbs.SelectedRow()));
    boxTop.line = -1;
}

void MainWindow::setLookupClosed(const QString& why) {
    const bool closing = !why.isEmpty();
    if (closing == lookupClosed()) {
        return;
    }
    if (closing) {
        reportWhileClosed = outputBox.Text();
        outputBox.SetText(why.toStdString());
    } else {
        outputBox.SetText(*reportWhileClosed);
        reportWhileClosed.reset();
    }
    adverbList->setEnabled(!closing);
    outputBox.present();
    boxTop.line = -1;
}

void MainWindow::setZoom(int percent) {
    const int step = window_parts::window_zoom::FittingStep(
        this, window_parts::qt_definition::ClientSize, percent);
    if (step != zoomStep) {
        scaleTo(step);
        if (shownOnce) {
            centreOnScreen();
        }
    }
}

int MainWindow::zoom() const {
    return zoomStep;
}

// Every place, size and the font from the definition, multiplied; the box
// keeps its top line in view.
void MainWindow::scaleTo(int step) {
    QPlainTextEdit* output = Text1[0];
    if (output->verticalScrollBar()->value() != boxTop.line) {
        boxTop.character = topCharacter(output);
    }
    zoomStep = step;
    window_parts::zoom_style::SetStep(this, step);
    setFixedSize(zoom::Scaled(window_parts::qt_definition::ClientSize, step));
    const QFont font = window_parts::window_zoom::ScaledFont(step);
    setFont(font);
    Label1->setGeometry(zoom::Scaled(window_parts::qt_definition::Label1Place, step));
    adverbList->setGeometry(zoom::Scaled(window_parts::qt_definition::List1Place, step));
    output->setGeometry(zoom::Scaled(window_parts::qt_definition::Text1Place, step));
    boxTop.line = scrollToTop(output, boxTop.character);
}

void MainWindow::centreOnScreen() {
    window_parts::window_zoom::CentreOnScreen(
        this, zoom::Scaled(window_parts::qt_definition::ClientSize, zoomStep));
}

// By the first show the native window exists, so the frame's size is known
// where the platform can tell it before mapping (Qt places the frame's
// top-left where asked), and the controls have their final sizes.
void MainWindow::showEvent(QShowEvent* event) {
    if (!shownOnce) {
        // A step asked for before the frame was known may not fit with it.
        setZoom(zoomStep);
        centreOnScreen();
        outputBox.present();
        shownOnce = true;
    }
    QWidget::showEvent(event);
}

} // namespace main_window
