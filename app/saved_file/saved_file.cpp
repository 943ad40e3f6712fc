#include "saved_file/saved_file.h"

#include "outside_text/outside_text.h"
#include "system_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace saved_file {

namespace {

// The one place a reason becomes words.
QString words(Reason reason) {
    switch (reason) {
    case Reason::NoSpace:
        return u"няма място на диска."_s;
    case Reason::Quota:
        return u"квотата на потребителя на диска е изчерпана."_s;
    case Reason::NoRight:
        return u"няма разрешение за запис там."_s;
    case Reason::ReadOnlyDisk:
        return u"дискът е само за четене."_s;
    case Reason::InUse:
        return u"файлът е зает от друга програма."_s;
    case Reason::LinkLoop:
        return u"символните връзки в пътя водят в кръг."_s;
    case Reason::IsFolder:
        return u"това е папка, а не файл."_s;
    case Reason::NoFolder:
        return u"няма такава папка."_s;
    case Reason::NotAFolder:
        return u"част от пътя не е папка."_s;
    case Reason::NameTooLong:
        return u"името или пътят е твърде дълъг."_s;
    case Reason::TooLarge:
        return u"файлът е твърде голям за диска."_s;
    case Reason::DiskFault:
        return u"грешка на диска при запис."_s;
    case Reason::ShortWrite:
        return u"дискът не прие целия файл."_s;
    case Reason::NotAFile:
        return u"това не е обикновен файл."_s;
    case Reason::IsTheSource:
        return u"това е самият файл, от който се прави; изберете друго име."_s;
    case Reason::Terminal:
        return u"това е терминал; пренасочете го към файл или програма."_s;
    case Reason::Unknown:
        break;
    }
    return u"файлът не може да се запише."_s;
}

// A name is only text: a control or direction sign in it is shown as its
// code, not obeyed by the terminal the line goes to.
QString shown(const QString& text) {
    return QString::fromStdString(outside_text::Quoted(text.toStdString()));
}

QString line(const QString& path, Reason reason) {
    const QFileInfo file(path);
    return u"„%1“ в „%2“: %3"_s.arg(shown(file.fileName()),
                                    shown(QDir::toNativeSeparators(file.absolutePath())),
                                    words(reason));
}

// What the contents write goes on to the file through here, so that the
// reason is taken at the write that fails, before anything can change it.
class WatchedDevice final : public QIODevice {
public:
    explicit WatchedDevice(QFileDevice& file)
        : file(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

    std::optional<Reason> failure;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure) {
            return -1;
        }
        ClearLastReason();
        if (file.write(data, size) != size) {
            failure = LastReason();
            return -1;
        }
        return size;
    }

private:
    QFileDevice& file;
};

// The contents written, then flushed and checked: Qt's own close() would
// flush its buffer without a look at the result.
std::optional<Reason> written(QFileDevice& file, const FileContents& contents) {
    WatchedDevice device(file);
    if (!contents(device)) {
        return device.failure.value_or(Reason::Unknown);
    }
    if (device.failure) {
        return device.failure;
    }
    ClearLastReason();
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        return LastReason();
    }
    return std::nullopt;
}

std::optional<Reason> refused(const QString& path, const QString& source) {
    switch (KindOf(path)) {
    case PathKind::Folder:
        return Reason::IsFolder;
    case PathKind::Other:
        return Reason::NotAFile;
    case PathKind::Missing:
    case PathKind::RegularFile:
        break;
    }
    if (!source.isEmpty() && SameFile(path, source)) {
        return Reason::IsTheSource;
    }
    return std::nullopt;
}

std::optional<Reason> saved(const QString& path, const FileContents& contents,
                            const QString& source) {
    if (const auto refusal = refused(path, source)) {
        return refusal;
    }
    QSaveFile file(path);
    ClearLastReason();
    if (!file.open(QIODevice::WriteOnly)) {
        const Reason reason = LastReason();
        // Qt refuses a file it may not write before the system is asked.
        const QFileInfo existing(path);
        return reason == Reason::Unknown && existing.exists() && !existing.isWritable()
                   ? Reason::NoRight
                   : reason;
    }
    std::optional<Reason> failure = written(file, contents);
    // The system may take fewer bytes than it was given and say nothing:
    // the file on the disk is as long as what was written to it, or short.
    if (!failure && file.size() != file.pos()) {
        failure = Reason::ShortWrite;
    }
    if (!failure) {
        ClearLastReason();
        if (!SyncToDisk(file.handle())) {
            failure = LastReason();
        }
    }
    if (failure) {
        file.cancelWriting();
        return failure;
    }
    ClearLastReason();
    if (!file.commit()) {
        return LastReason();
    }
    return std::nullopt;
}

} // namespace

QString SaveFile(const QString& path, const FileContents& contents, const QString& source) {
    const std::optional<Reason> failure = saved(path, contents, source);
    return failure ? line(path, *failure) : QString();
}

QString WriteStandardOutput(const FileContents& contents) {
    std::optional<Reason> failure;
    QFile output;
    if (StandardOutputIsTerminal()) {
        failure = Reason::Terminal;
    } else {
        MakeStandardOutputBinary();
        ClearLastReason();
        failure = output.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                      ? written(output, contents)
                      : LastReason();
    }
    return failure ? u"стандартният изход: "_s + words(*failure) : QString();
}

} // namespace saved_file
