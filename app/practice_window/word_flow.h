#pragma once

// A layout that sets its widgets in a line, left to right, and goes on to
// the next line where one no longer fits, as words in running text do: a
// space's width between them, the font's leading between the lines. Hidden
// widgets take no place.

#include <QLayout>
#include <QList>

namespace practice_window {

class WordFlow final : public QLayout {
public:
    explicit WordFlow(QWidget* parent);
    ~WordFlow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (or only measures, for `place` false);
    // the height they take.
    int flow(const QRect& rect, bool place) const;
    QSize gaps() const;

    QList<QLayoutItem*> items;
};

} // namespace practice_window
