#include "lesson_files/pdf_sheets.h"

#include "saved_file/saved_file.h"
#include "shell/font_check.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace lesson_files {

namespace {

// Device units per point: fine enough for hairlines and small type.
constexpr int UnitsPerPoint = 10;
constexpr int Resolution = 72 * UnitsPerPoint;
constexpr qreal MarginMm = 18;
constexpr qreal CellPaddingMm = 1.5;
constexpr qreal RowHeightMm = 9;

constexpr qreal fromMm(qreal mm) {
    return mm / 25.4 * Resolution;
}

// The window's serif face for the text; ✓ and ✗, which it lacks, from a face
// that has them: DejaVu Sans on Linux, Segoe UI Symbol on Windows.
QFont paperFont(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies(
        {u"Times New Roman"_s, u"Liberation Serif"_s, u"DejaVu Sans"_s, u"Segoe UI Symbol"_s});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Without a face for Cyrillic the paper would be empty boxes: it is not
// written, and the line says what to install.

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A4 pages written top to bottom: `y` is where the next thing goes.
class Pages {
public:
    Pages(QIODevice& device, const QString& title)
        : writer(&device) {
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(Resolution);
        writer.setTitle(title);
        writer.setCreator(u"bel-adverbs"_s);
        painter.begin(&writer);
    }

    bool ok() const { return painter.isActive(); }
    bool end() { return painter.end(); }
    QPainter& paint() { return painter; }
    qreal width() const { return writer.width(); }

    void newPage() {
        writer.newPage();
        y = 0;
    }
    bool fits(qreal height) const { return y + height <= writer.height(); }
    // Room for `height` more on this page, or a new one.
    void ensure(qreal height) {
        if (y > 0 && !fits(height)) {
            newPage();
        }
    }

    // Wrapped to the page's width: between words, and within a word too
    // long for a line (a title may have no spaces at all).
    void paragraph(const QString& words, const QFont& font, qreal spaceAfterMm = 2) {
        painter.setFont(font);
        QTextOption wrapped;
        wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QRectF room(0, 0, width(), writer.height());
        const qreal height = words.isEmpty() ? painter.fontMetrics().height()
                                             : painter.boundingRect(room, words, wrapped).height();
        ensure(height);
        painter.drawText(QRectF(0, y, width(), height), words, wrapped);
        y += height + fromMm(spaceAfterMm);
    }

    qreal y = 0;

private:
    QPdfWriter writer;
    QPainter painter;
};

// The columns: number, adverb, then the three groups.
constexpr std::array<qreal, 5> ColumnShares{0.06, 0.18, 0.25, 0.23, 0.28};

std::vector<QRectF> cellsAt(const Pages& pages, qreal y, qreal height) {
    std::vector<QRectF> cells;
    qreal x = 0;
    for (const qreal share : ColumnShares) {
        const qreal width = pages.width() * share;
        cells.emplace_back(x, y, width, height);
        x += width;
    }
    return cells;
}

QRectF padded(const QRectF& cell) {
    const qreal pad = fromMm(CellPaddingMm);
    return cell.adjusted(pad, pad, -pad, -pad);
}

struct Table {
    std::array<QString, 5> titles;
    // Under each title, small; empty for none.
    std::array<QString, 5> hints;
    std::vector<std::array<QString, 5>> rows;
};

void drawHeader(Pages& pages, const Table& table) {
    QPainter& painter = pages.paint();
    const QFont titleFont = paperFont(11, true);
    const QFont hintFont = paperFont(7.5);
    std::vector<QRectF> cells = cellsAt(pages, pages.y, 0);
    qreal height = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const QRectF room = padded(QRectF(0, 0, cells[column].width(), pages.width()));
        painter.setFont(titleFont);
        qreal needed = painter.boundingRect(room, Qt::TextWordWrap, table.titles[column]).height();
        if (!table.hints[column].isEmpty()) {
            painter.setFont(hintFont);
            needed += painter.boundingRect(room, Qt::TextWordWrap, table.hints[column]).height();
        }
        height = std::max(height, needed + 2 * fromMm(CellPaddingMm));
    }
    pages.ensure(height + fromMm(RowHeightMm));
    cells = cellsAt(pages, pages.y, height);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        painter.drawRect(cells[column]);
        const QRectF inside = padded(cells[column]);
        painter.setFont(titleFont);
        const QRectF title = painter.boundingRect(inside, Qt::TextWordWrap, table.titles[column]);
        painter.drawText(inside, Qt::TextWordWrap, table.titles[column]);
        painter.setFont(hintFont);
        painter.drawText(inside.adjusted(0, title.height(), 0, 0), Qt::TextWordWrap,
                         table.hints[column]);
    }
    pages.y += height;
}

// The header again on every page the rows run on to.
void drawTable(Pages& pages, const Table& table) {
    QPainter& painter = pages.paint();
    drawHeader(pages, table);
    const qreal height = fromMm(RowHeightMm);
    for (const auto& row : table.rows) {
        if (!pages.fits(height)) {
            pages.newPage();
            drawHeader(pages, table);
        }
        const std::vector<QRectF> cells = cellsAt(pages, pages.y, height);
        painter.setFont(paperFont(12));
        for (std::size_t column = 0; column < cells.size(); ++column) {
            painter.drawRect(cells[column]);
            painter.drawText(padded(cells[column]), Qt::AlignVCenter | Qt::TextSingleLine,
                             row[column]);
        }
        pages.y += height;
    }
}

Table worksheetTable(const lesson::Worksheet& sheet, bool withKey) {
    Table table;
    table.titles = {u"№"_s, text(std::string(lesson::AdverbColumn)), text(sheet.columns[0]),
                    text(sheet.columns[1]), text(sheet.columns[2])};
    if (!withKey) {
        table.hints = {QString(), QString(), text(sheet.hints[0]), text(sheet.hints[1]),
                       text(sheet.hints[2])};
    }
    for (std::size_t index = 0; index < sheet.adverbs.size(); ++index) {
        auto& row = table.rows.emplace_back();
        row[0] = QString::number(index + 1);
        row[1] = text(sheet.adverbs[index]);
        if (withKey) {
            for (std::size_t column = 0; column < sheet.key[index].size(); ++column) {
                row[column + 2] = text(sheet.key[index][column]);
            }
        }
    }
    return table;
}

template <typename Draw> bool drawPdf(QIODevice& device, const QString& title, const Draw& draw) {
    Pages pages(device, title);
    if (!pages.ok()) {
        return false;
    }
    draw(pages);
    return pages.end();
}

} // namespace

saved_file::FileContents WorksheetPdf(const lesson::Worksheet& sheet) {
    return [sheet](QIODevice& device) {
        return drawPdf(device, text(sheet.title), [&sheet](Pages& pages) {
            pages.paragraph(text(sheet.title), paperFont(18, true), 3);
            pages.paragraph(text(std::string(lesson::PupilLine)), paperFont(12), 6);
            drawTable(pages, worksheetTable(sheet, false));
            pages.newPage();
            pages.paragraph(text(std::string(lesson::KeyHeading)) + u": "_s + text(sheet.title),
                            paperFont(16, true), 4);
            drawTable(pages, worksheetTable(sheet, true));
        });
    };
}

QString PaperFontMissing() {
    return shell::WithoutCyrillicFont(paperFont(12), u"текстовете в PDF файла"_s);
}

QString WriteWorksheetPdf(const lesson::Worksheet& sheet, const QString& path) {
    if (QString missing = PaperFontMissing(); !missing.isEmpty()) {
        return missing;
    }
    return saved_file::SaveFile(path, WorksheetPdf(sheet));
}

QString WriteResultPdf(const QString& title, const QString& heading, const QString& body,
                       const QString& path) {
    if (QString missing = PaperFontMissing(); !missing.isEmpty()) {
        return missing;
    }
    return saved_file::SaveFile(path, [&](QIODevice& device) {
        return drawPdf(device, title, [&heading, &body](Pages& pages) {
            pages.paragraph(heading, paperFont(16, true), 4);
            const QStringList lines = QString(body).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
            for (const QString& line : lines) {
                pages.paragraph(line, paperFont(12), 1);
            }
        });
    });
}

} // namespace lesson_files
