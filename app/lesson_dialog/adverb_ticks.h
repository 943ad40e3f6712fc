#pragma once

#include <QWidget>

#include <vector>

class QCheckBox;

namespace lesson_dialog {

// The 37 adverbs as tick boxes, in columns of ten, as a printed list reads.
// A screen reader speaks each box's word and, as Space ticks it, "checked"
// (Qt's list rows are not spoken so). Tab stops at one box, the one last
// visited; the arrows move among them, Home and End to the first and last.
class AdverbTicks final : public QWidget {
    Q_OBJECT

public:
    explicit AdverbTicks(QWidget* parent = nullptr);

    void setTicked(int row, bool ticked);
    QCheckBox* box(int row) const { return boxes[static_cast<std::size_t>(row)]; }

signals:
    void ticked(int row, bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeCurrent(int row);

    std::vector<QCheckBox*> boxes;
};

} // namespace lesson_dialog
