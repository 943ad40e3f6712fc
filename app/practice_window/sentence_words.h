#pragma once

// The sentence asked, as its words: each a WordButton, wrapping as text
// does. The words are one stop of Tab: the arrows (Left and Right, Up and
// Down alike), Home and End move between them, and Tab comes back to the
// one last focused. What a word was given to say as the focus came (the
// question) goes as the focus leaves it. Words are made as a sentence needs
// them and kept for the next; which show, and what each says, is the
// window's.

#include <QWidget>

#include <vector>

namespace practice_window {

class WordButton;

class SentenceWords final : public QWidget {
    Q_OBJECT

public:
    // `tabBefore`: the control Tab leaves for the first word.
    SentenceWords(QWidget* tabBefore, QWidget* parent);

    // At least `count` words, the new ones hidden.
    void makeWords(int count);
    WordButton* word(int index) const;
    int wordCount() const { return int(words.size()); }

signals:
    // A word clicked, or Space on it.
    void clicked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The word Tab comes to from now on.
    void makeTabStop(WordButton* stop);

    QWidget* tabBefore;
    std::vector<WordButton*> words;
};

} // namespace practice_window
