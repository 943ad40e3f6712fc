#include "main_window.h"

#include "adverb_list.h"
#include "lexicon.h"
#include "window_definition.h"

#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// A fixed frame with a title bar, its system menu and a close button only.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
#ifdef Q_OS_WIN
                                        | Qt::MSWindowsFixedSizeDialogHint
#endif
    ;

QStringList adverbTexts() {
    QStringList texts;
    for (const std::string& text : lexicon::ColumnTexts(0)) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

// Read as the PNG it is: guessing the format would load and ask every image
// plugin first.
QIcon programIcon() {
    QImageReader reader(u":/icons/bel-adverbs.png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

// The resources live in a static library: they must be registered by hand.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, WindowFlags)
    , Text1{new QPlainTextEdit(this)}
    , adverbList(new AdverbList(this))
    , Label1(new QLabel(this))
    , adverbs(adverbList)
    , codeLists{CodeList(lexicon::ColumnTexts(1)), CodeList(lexicon::ColumnTexts(2)),
                CodeList(lexicon::ColumnTexts(3))}
    , outputBox(Text1[0])
    , report({adverbs, codeLists[0], codeLists[1], codeLists[2]}, {outputBox}) {
    initResources();
    setWindowTitle(definition::Caption());
    setWindowIcon(programIcon());
    setFixedSize(definition::ClientSize);
    setPalette(definition::Palette());
    setFont(definition::Font());

    // The label draws its caption's closing line break as an empty second
    // line; it shows the caption's one line.
    const QString title =
        QString::fromUtf8(definition::Label1Caption.data(), std::ssize(definition::Label1Caption))
            .trimmed();
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(definition::Label1Place);
    Label1->setText(title);
    Label1->setAccessibleName(title);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    QPalette titlePalette = Label1->palette();
    titlePalette.setColor(QPalette::Window, QColor(definition::Label1Background));
    Label1->setPalette(titlePalette);

    adverbList->setObjectName(u"List1_0"_s);
    adverbList->setGeometry(definition::List1Place);
    adverbList->setSelectionMode(QAbstractItemView::SingleSelection);
    adverbList->setSortingEnabled(false);
    adverbList->setUniformItemSizes(true);
    adverbList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adverbList->setAccessibleName(u"Наречия"_s);
    adverbList->addItems(adverbTexts());
    // Only the adverb list can raise a click: the code lists are never shown.
    connect(adverbList, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(0); });

    QPlainTextEdit* output = Text1[0];
    output->setObjectName(u"Text1_0"_s);
    output->setGeometry(definition::Text1Place);
    output->setAccessibleName(u"Вид на наречието"_s);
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
    outputBox.SetText(definition::InitialText());

    setTabOrder(Text1[0], adverbList);
    Text1[0]->setFocus();
}

QString MainWindow::outputText() const {
    return QString::fromStdString(outputBox.Text());
}

void MainWindow::List1_Click(std::int16_t Index) {
    report.List1_Click(Index);
    outputBox.present();
}

// By the first show the native window exists, so the frame's size is known
// where the platform can tell it before mapping (Qt places the frame's
// top-left where asked), and the controls have their final sizes.
void MainWindow::showEvent(QShowEvent* event) {
    if (!shownOnce) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        outputBox.present();
        shownOnce = true;
    }
    QWidget::showEvent(event);
}
