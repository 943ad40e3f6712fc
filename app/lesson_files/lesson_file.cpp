#include "lesson_files/lesson_file.h"

#include "saved_file/saved_file.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString named(const QString& path, const QString& line) {
    return u"„%1“: %2"_s.arg(QFileInfo(path).fileName(), line);
}

} // namespace

LessonReading ReadLessonFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        return {std::nullopt, named(path, u"няма такъв файл."_s)};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, named(path, u"файлът не може да се отвори за четене."_s)};
    }
    // One byte past the largest lesson is enough to tell it is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(lesson::MaxFileSize) + 1);
    auto read = lesson::Read(std::string_view(bytes.constData(), bytes.size()));
    if (auto* mistake = std::get_if<lesson::Mistake>(&read)) {
        return {std::nullopt, named(path, QString::fromStdString(mistake->line))};
    }
    return {std::get<lesson::Lesson>(std::move(read)), {}};
}

QString WriteLessonFile(const lesson::Lesson& lesson, const QString& path) {
    if (const std::string mistake = lesson::Check(lesson); !mistake.empty()) {
        return QString::fromStdString(mistake);
    }
    const std::string bytes = lesson::Write(lesson);
    return SaveFile(path, [&bytes](QIODevice& device) {
        return device.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
    });
}
