#include "main_window.h"

#include "adverb_list.h"
#include "lexicon.h"
#include "output_box.h"
#include "spoken_report.h"
#include "window_accessibility.h"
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

QStringList columnTexts(int member) {
    QStringList texts;
    for (const std::string& text : lexicon::ColumnTexts(member)) {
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
    , Text1{new OutputBox(this)}
    , List1{new AdverbList(this), new QListWidget(this), new QListWidget(this),
            new QListWidget(this)}
    , Label1(new QLabel(this))
    , lists{QtListBox(List1[0]), QtListBox(List1[1]), QtListBox(List1[2]), QtListBox(List1[3])}
    , outputBox(Text1[0])
    , report({lists[0], lists[1], lists[2], lists[3]}, {outputBox}) {
    initResources();
    installWindowAccessibility();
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

    for (std::size_t member = 0; member < List1.size(); ++member) {
        QListWidget* list = List1[member];
        list->setObjectName(u"List1_%1"_s.arg(member));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->setUniformItemSizes(true);
        list->addItems(columnTexts(static_cast<int>(member)));
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, member] { List1_Click(static_cast<std::int16_t>(member)); });
    }
    List1[0]->setGeometry(definition::List1Place);
    List1[0]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1[0]->setAccessibleName(u"Наречия"_s);
    // The code lists only hold the codes; nobody sees or reaches them.
    for (QListWidget* codes : {List1[1], List1[2], List1[3]}) {
        codes->setFocusPolicy(Qt::NoFocus);
        codes->hide();
    }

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

    setTabOrder(Text1[0], List1[0]);
    Text1[0]->setFocus();
}

QString MainWindow::outputText() const {
    return QString::fromStdString(outputBox.Text());
}

void MainWindow::List1_Click(std::int16_t Index) {
    report.List1_Click(Index);
    outputBox.present();
    if (Index == 0) {
        static_cast<AdverbList*>(List1[0])->describeSelectedRow(
            spokenKindAndMeaning(outputBox.Text()));
    }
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
