#include "shell/qt_translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace shell {

void InstallQtTranslation() {
    for (const QString& folder : {QCoreApplication::applicationDirPath() + u"/translations"_s,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QString file = folder + u"/qtbase_bg.qm"_s;
        if (QFileInfo::exists(file)) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(file)) {
                QCoreApplication::installTranslator(translator);
                return;
            }
            delete translator;
        }
    }
}

} // namespace shell
