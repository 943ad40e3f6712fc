/*
 * Makes the words on demand and steers the keyboard among them. makeWords appends hidden buttons
 * to the layout and filters their events; a focus that lands on one makes it the only stop of Tab,
 * through eventFilter and makeTabStop. Arrow keys arrive here because WordButton ignores them, and
 * keyPressEvent answers by moving the focus, which runs the same filter again.
 */
#include "sentence_words.h"

#include "word_button.h"
#include "word_flow.h"

#include <QKeyEvent>

#include <algorithm>

namespace practice_window {

SentenceWords::SentenceWords(QWidget* before, QWidget* parent)
    : QWidget(parent)
    , tabBefore(before) {
    new WordFlow(this);
}

void SentenceWords::makeWords(int count) {
    while (wordCount() < count) {
        const int index = wordCount();
        auto* made = new WordButton(this);
        made->hide();
        made->installEventFilter(this);
        // In the tab order where the sentence stands, not at the window's end.
        setTabOrder(words.empty() ? tabBefore : words.back(), made);
        // The index caught here stays right because words are only appended, never removed or
        // reordered.
        connect(made, &WordButton::clicked, this, [this, index] { emit clicked(index); });
        layout()->addWidget(made);
        words.push_back(made);
        // The first word keeps the StrongFocus its constructor gave it, so Tab has one stop before
        // any word was focused.
        if (index > 0) {
            made->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

WordButton* SentenceWords::word(int index) const {
    return words.at(static_cast<std::size_t>(index));
}

void SentenceWords::makeTabStop(WordButton* stop) {
    for (WordButton* each : words) {
        each->setFocusPolicy(each == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool SentenceWords::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        makeTabStop(static_cast<WordButton*>(watched));
    }
    // The question said on the first word is heard once: coming back to it
    // among the words says the word alone.
    if (event->type() == QEvent::FocusOut) {
        static_cast<WordButton*>(watched)->setAccessibleDescription(QString());
    }
    return QWidget::eventFilter(watched, event);
}

void SentenceWords::keyPressEvent(QKeyEvent* event) {
    const auto focused = std::find(words.begin(), words.end(), focusWidget());
    // Hidden words are kept for longer sentences, so the end is the last word not hidden: with 8
    // made and 5 shown, last is 4, and Right on word 4 gives min(4, 5) = 4.
    int last = -1;
    for (int index = 0; index < wordCount(); ++index) {
        if (!word(index)->isHidden()) {
            last = index;
        }
    }
    if (focused == words.end() || last < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int at = int(focused - words.begin());
    int to = at;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        to = std::max(0, at - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        to = std::min(last, at + 1);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    word(to)->setFocus(Qt::OtherFocusReason);
}

} // namespace practice_window
