#include "shell/qt_translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Qt 6.4 asks the file dialog's kinds of file ("Folder", "Drive", "%1 File")
// under QAbstractFileIconProvider, and its Bulgarian translation has them
// only under QFileDialog, where Qt 6.1 asked them: they are looked up there.
class FileKindTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        const QString found =
            QCoreApplication::translate("QFileDialog", sourceText, disambiguation, n);
        return found == QString::fromUtf8(sourceText) ? QString() : found;
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void InstallQtTranslation() {
    for (const QString& folder : {QCoreApplication::applicationDirPath() + u"/translations"_s,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QString file = folder + u"/qtbase_bg.qm"_s;
        if (QFileInfo::exists(file)) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(file)) {
                QCoreApplication::installTranslator(translator);
                QCoreApplication::installTranslator(
                    new FileKindTranslator(QCoreApplication::instance()));
                return;
            }
            delete translator;
        }
    }
}

} // namespace shell
