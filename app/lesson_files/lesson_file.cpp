#include "lesson_files/lesson_file.h"

#include "saved_file/saved_file.h"
#include "shell/quoted_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace lesson_files {

namespace {

// The file, or the folder given in its place, by its last name.
QString named(const QString& path, const QString& line) {
    const QString clean = QDir::cleanPath(path);
    const QString name = QFileInfo(clean).fileName();
    return u"„%1“: %2"_s.arg(shell::QuotedText(name.isEmpty() ? clean : name), line);
}

// What is at the path when it is no file to read, said before it is
// opened: a FIFO would hold the reader until something writes to it, a
// device would give bytes without end.
QString unreadable(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path.toStdU16String()), error);
    switch (status.type()) {
    case fs::file_type::regular:
        return {};
    case fs::file_type::not_found:
        return u"няма такъв файл."_s;
    case fs::file_type::directory:
        return u"това е папка, а не файл с урок."_s;
    case fs::file_type::fifo:
        return u"това е канал (FIFO), а не файл с урок."_s;
    case fs::file_type::block:
    case fs::file_type::character:
        return u"това е устройство, а не файл с урок."_s;
    case fs::file_type::none:
    case fs::file_type::unknown:
        break;
    default:
        return u"това не е обикновен файл с урок."_s;
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return u"връзките към файла водят в кръг."_s;
    }
    if (error == std::errc::permission_denied) {
        return u"няма право за достъп до папката на файла."_s;
    }
    return u"файлът не може да се отвори за четене."_s;
}

} // namespace

LessonReading ReadLessonFile(const QString& path) {
    if (const QString why = unreadable(path); !why.isEmpty()) {
        return {std::nullopt, named(path, why)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool denied = errno == EACCES || errno == EPERM;
        return {std::nullopt, named(path, denied ? u"няма право за четене на файла."_s
                                                 : u"файлът не може да се отвори за четене."_s)};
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
    return saved_file::SaveFile(path, [&bytes](QIODevice& device) {
        return device.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
    });
}

} // namespace lesson_files
