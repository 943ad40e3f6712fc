#include "lesson_files/pdf_sheets.h"

#include "saved_file/saved_file.h"
#include "shell/font_check.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace lesson_files {

namespace {

// Device units per point: fine enough for hairlines and small type.
constexpr int UnitsPerPoint = 10;
// 720 units to the inch, so that a point is exactly 10 units.
constexpr int Resolution = 72 * UnitsPerPoint;
constexpr qreal MarginMm = 18;
constexpr qreal CellPaddingMm = 1.5;
constexpr qreal RowHeightMm = 9;

// There are 25.4 mm to the inch: the 9 mm row height comes to about 255 units.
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

    // False when the painter could not begin on the writer, or has already ended.
    bool ok() const { return painter.isActive(); }
    bool end() { return painter.end(); }
    QPainter& paint() { return painter; }
    qreal width() const { return writer.width(); }

    void newPage() {
        writer.newPage();
        y = 0;
    }
    // The writer's height is that of the area inside the margins, the same area y is counted in.
    bool fits(qreal height) const { return y + height <= writer.height(); }
    // Room for `height` more on this page, or a new one.
    void ensure(qreal height) {
        // At the top of a page nothing is gained by turning it: something taller than a whole page
        // would only leave an empty one behind.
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
    // Declared before the painter, so it is destroyed after it: the painter needs its device to
    // the end.
    QPdfWriter writer;
    QPainter painter;
};

constexpr qreal fromPoints(qreal points) {
    return points * UnitsPerPoint;
}

// Black lines, 0.5 pt wide: thinner ones turn grey on a photocopier.
constexpr qreal GridPoints = 0.5;

struct Table {
    std::array<QString, lesson::SheetColumnCount> titles;
    // Under each title, small; empty for none.
    std::array<QString, lesson::SheetColumnCount> hints;
    std::vector<std::array<QString, lesson::SheetColumnCount>> rows;
    std::array<int, lesson::SheetColumnCount> sharesPercent;
};

// The columns' left edges, and the table's right edge after them.
std::vector<qreal> columnEdges(const Pages& pages, const Table& table) {
    std::vector<qreal> edges{0};
    for (const int share : table.sharesPercent) {
        edges.push_back(edges.back() + pages.width() * share / 100);
    }
    return edges;
}

// Takes 1.5 mm off each side, which leaves 6 mm of a 9 mm row for the text.
QRectF padded(const QRectF& cell) {
    const qreal pad = fromMm(CellPaddingMm);
    return cell.adjusted(pad, pad, -pad, -pad);
}

// The grid of the rows drawn on one page, each line once: one across at
// every row's edge, one down at every column's.
void drawGrid(QPainter& painter, const std::vector<qreal>& columns,
              const std::vector<qreal>& rowEdges) {
    painter.save();
    painter.setPen(QPen(Qt::black, fromPoints(GridPoints), Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : rowEdges) {
        painter.drawLine(QLineF(columns.front(), y, columns.back(), y));
    }
    for (const qreal x : columns) {
        painter.drawLine(QLineF(x, rowEdges.front(), x, rowEdges.back()));
    }
    painter.restore();
}

// The header: each title with its hint under it. Gives its height.
qreal drawHeader(Pages& pages, const Table& table, const std::vector<qreal>& columns) {
    QPainter& painter = pages.paint();
    const QFont titleFont = paperFont(11, true);
    const QFont hintFont = paperFont(7.5);
    qreal height = 0;
    for (std::size_t column = 0; column < table.titles.size(); ++column) {
        const QRectF room =
            padded(QRectF(0, 0, columns[column + 1] - columns[column], pages.width()));
        painter.setFont(titleFont);
        qreal needed = painter.boundingRect(room, Qt::TextWordWrap, table.titles[column]).height();
        if (!table.hints[column].isEmpty()) {
            painter.setFont(hintFont);
            needed += painter.boundingRect(room, Qt::TextWordWrap, table.hints[column]).height();
        }
        height = std::max(height, needed + 2 * fromMm(CellPaddingMm));
    }
    pages.ensure(height + fromMm(RowHeightMm));
    for (std::size_t column = 0; column < table.titles.size(); ++column) {
        const QRectF inside =
            padded(QRectF(columns[column], pages.y, columns[column + 1] - columns[column], height));
        painter.setFont(titleFont);
        const QRectF title = painter.boundingRect(inside, Qt::TextWordWrap, table.titles[column]);
        painter.drawText(inside, Qt::TextWordWrap, table.titles[column]);
        painter.setFont(hintFont);
        painter.drawText(inside.adjusted(0, title.height(), 0, 0), Qt::TextWordWrap,
                         table.hints[column]);
    }
    return height;
}

// The header again on every page the rows run on to; the grid of each
// page once its rows are drawn.
void drawTable(Pages& pages, const Table& table) {
    QPainter& painter = pages.paint();
    const std::vector<qreal> columns = columnEdges(pages, table);
    const qreal height = fromMm(RowHeightMm);
    std::vector<qreal> rowEdges;
    const auto startPage = [&] {
        const qreal headerHeight = drawHeader(pages, table, columns);
        rowEdges = {pages.y, pages.y + headerHeight};
        pages.y += headerHeight;
    };
    startPage();
    for (const auto& row : table.rows) {
        if (!pages.fits(height)) {
            drawGrid(painter, columns, rowEdges);
            pages.newPage();
            startPage();
        }
        painter.setFont(paperFont(12));
        for (std::size_t column = 0; column < row.size(); ++column) {
            const QRectF cell(columns[column], pages.y, columns[column + 1] - columns[column],
                              height);
            painter.drawText(padded(cell), Qt::AlignVCenter | Qt::TextSingleLine, row[column]);
        }
        pages.y += height;
        rowEdges.push_back(pages.y);
    }
    drawGrid(painter, columns, rowEdges);
}

Table worksheetTable(const lesson::Worksheet& sheet, bool withKey) {
    Table table;
    table.sharesPercent = sheet.sharesPercent;
    for (std::size_t column = 0; column < sheet.headings.size(); ++column) {
        table.titles[column] = text(sheet.headings[column]);
    }
    if (!withKey) {
        for (std::size_t group = 0; group < sheet.hints.size(); ++group) {
            table.hints[group + 2] = text(sheet.hints[group]);
        }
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

// The pupil's fields on one line: each label, then a line of its width.
void drawPupilFields(Pages& pages, const lesson::Worksheet& sheet) {
    QPainter& painter = pages.paint();
    painter.setFont(paperFont(12));
    const qreal height = painter.fontMetrics().height();
    const qreal baseline = pages.y + painter.fontMetrics().ascent();
    qreal x = 0;
    for (const lesson::Worksheet::Field& field : sheet.pupilFields) {
        const QString label = text(field.label);
        painter.drawText(QPointF(x, baseline), label);
        x += painter.fontMetrics().horizontalAdvance(label + u' ');
        const qreal lineEnd = x + fromMm(field.widthMm);
        painter.save();
        painter.setPen(QPen(Qt::black, fromPoints(GridPoints)));
        painter.drawLine(QLineF(x, baseline + fromPoints(2), lineEnd, baseline + fromPoints(2)));
        painter.restore();
        x = lineEnd + fromMm(6);
    }
    pages.y += height + fromMm(6);
}

void drawSheet(Pages& pages, const lesson::Worksheet& sheet) {
    pages.paragraph(text(sheet.title), paperFont(18, true), sheet.variant.empty() ? 2 : 1);
    if (!sheet.variant.empty()) {
        pages.paragraph(text(sheet.variant), paperFont(14, true), 2);
    }
    pages.paragraph(text(sheet.task), paperFont(12), 5);
    drawPupilFields(pages, sheet);
    drawTable(pages, worksheetTable(sheet, false));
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

// Each sheet on pages of its own, then each key.
saved_file::FileContents WorksheetPdf(const std::vector<lesson::Worksheet>& sheets) {
    return [sheets](QIODevice& device) {
        return drawPdf(device, text(sheets.front().title), [&sheets](Pages& pages) {
            bool first = true;
            const auto startPage = [&] {
                if (!first) {
                    pages.newPage();
                }
                first = false;
            };
            for (const lesson::Worksheet& sheet : sheets) {
                startPage();
                drawSheet(pages, sheet);
            }
            for (const lesson::Worksheet& sheet : sheets) {
                startPage();
                pages.paragraph(text(sheet.keyTitle), paperFont(16, true), 4);
                drawTable(pages, worksheetTable(sheet, true));
            }
        });
    };
}

QString PaperFontMissing() {
    return shell::WithoutCyrillicFont(paperFont(12), u"текстовете в PDF файла"_s);
}

QString WriteWorksheetPdf(const std::vector<lesson::Worksheet>& sheets, const QString& path) {
    if (QString missing = PaperFontMissing(); !missing.isEmpty()) {
        return missing;
    }
    return saved_file::SaveFile(path, WorksheetPdf(sheets));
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
