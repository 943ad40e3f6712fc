#include "qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

// The resources live in a static library: they must be registered by hand.
static void initTranslationResources() {
    Q_INIT_RESOURCE(qt_translations);
}

void installQtTranslation() {
    initTranslationResources();
    // Stored uncompressed, so the translator reads it where it lies.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/qtbase_bg.qm"))) {
        QCoreApplication::installTranslator(translator);
    }
}
