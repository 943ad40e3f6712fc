#pragma once

// The practice's floor for a check: a minimal Qt window of the practice's
// size, font and palette doing the same visible work on Enter. A bold
// verdict line, 1.5 times the font, with its sign in colour; the right and
// the chosen option marked, in colour, the right one bold; the 15 options
// locked against input. With the answers the probes give, shared by the
// floor and the program's probe.

#include "practice/practice.h"
#include "window_definition/window_definition.h"
#include "window_parts/qt_definition.h"
#include "window_parts/utf8.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>

#include <cstdint>

namespace practice_floor {

// The answer with its kind one option further: a right and a chosen mark.
inline practice::Answer WrongAnswer(int row) {
    practice::Answer answer = practice::RightAnswer(row);
    answer.kind =
        (answer.kind + 1) % static_cast<int>(practice::OptionLabels(practice::Group::Kind).size());
    return answer;
}

inline QList<QRadioButton*> OptionsOf(QWidget* window, practice::Group group) {
    return window->findChildren<QGroupBox*>()
        .at(static_cast<int>(group))
        ->findChildren<QRadioButton*>();
}

inline void Choose(QWidget* window, const practice::Answer& answer) {
    for (const practice::Group group : practice::Groups) {
        OptionsOf(window, group).at(answer.choice(group))->setChecked(true);
    }
}

class FloorWindow final : public QWidget {
public:
    FloorWindow()
        : verdict(new QLabel(this)) {
        setFixedSize(window_parts::qt_definition::PracticeClientSize);
        setFont(window_parts::qt_definition::Font());
        setPalette(window_parts::qt_definition::Palette());
        QFont large = font();
        large.setPointSizeF(large.pointSizeF() * window_parts::qt_definition::VerdictScale);
        large.setBold(true);
        verdict->setFont(large);
        auto* groupRow = new QHBoxLayout;
        for (const practice::Group group : practice::Groups) {
            auto* box = new QGroupBox(window_parts::FromUtf8(practice::GroupTitle(group)), this);
            auto* column = new QVBoxLayout(box);
            for (const std::string_view label : practice::OptionLabels(group)) {
                auto* option = new QRadioButton(window_parts::FromUtf8(label), box);
                option->installEventFilter(this);
                column->addWidget(option);
            }
            column->addStretch();
            groupRow->addWidget(box);
        }
        auto* column = new QVBoxLayout(this);
        column->addLayout(groupRow);
        column->addWidget(verdict);
        column->addStretch();
        auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
        connect(enter, &QShortcut::activated, this, &FloorWindow::mark);
    }

    int row() const { return asked; }

    // The next question: the options as they were, free again.
    void ask(int next) {
        asked = next;
        verdict->clear();
        for (const practice::Group group : practice::Groups) {
            const QList<QRadioButton*> options = OptionsOf(this, group);
            for (qsizetype index = 0; index < options.size(); ++index) {
                options[index]->setText(
                    window_parts::FromUtf8(practice::OptionLabels(group)[index]));
                options[index]->setFont(QFont());
                options[index]->setPalette(QPalette());
            }
        }
        locked = false;
    }

    QString verdictText() const { return verdict->text(); }

private:
    void mark() {
        const practice::Answer right = practice::RightAnswer(asked);
        const practice::Answer chosen = WrongAnswer(asked);
        verdict->setText(QStringLiteral("✗ Невярно."));
        colour(verdict, window_definition::WrongColour);
        for (const practice::Group group : practice::Groups) {
            const QList<QRadioButton*> options = OptionsOf(this, group);
            QRadioButton* rightOne = options.at(right.choice(group));
            rightOne->setText(rightOne->text() + QStringLiteral(" ✓"));
            QFont bold;
            bold.setBold(true);
            rightOne->setFont(bold);
            colour(rightOne, window_definition::RightColour);
            if (chosen.choice(group) != right.choice(group)) {
                QRadioButton* chosenOne = options.at(chosen.choice(group));
                chosenOne->setText(chosenOne->text() + QStringLiteral(" ✗"));
                colour(chosenOne, window_definition::WrongColour);
            }
        }
        locked = true;
    }
    static void colour(QWidget* widget, std::uint32_t rgba) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(rgba));
        widget->setPalette(palette);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool input = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::KeyPress;
        return (locked && input) || QWidget::eventFilter(watched, event);
    }

    QLabel* verdict;
    int asked = 0;
    bool locked = false;
};

} // namespace practice_floor
