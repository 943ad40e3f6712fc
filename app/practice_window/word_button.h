#pragma once

// One word of the sentence asked: a control the pupil picks (a click,
// Space), checkable, named by its word. The session holds what is picked:
// a click only asks for the word to be toggled, and the window shows the
// state the session then gives. It draws itself as a word in running text
// with a light frame: filled in the highlight colour while picked, and once
// the finding is checked a pick keeps a grey ground under the sign's colour;
// the word the groups ask about is underlined. Its font, text colour (a
// sign's) and text are the window's to set.

#include <QAbstractButton>

namespace practice_window {

class WordButton final : public QAbstractButton {
public:
    explicit WordButton(QWidget* parent = nullptr);

    // The word as shown, with its sign if any: only text, never a
    // mnemonic.
    void setWord(const QString& shown);
    // After the finding's check: a pick keeps its mark but not its fill.
    void setLocked(bool locked);
    // The word whose kind and meaning the groups ask about.
    void setAsked(bool asked);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The arrows, Home and End move between the words: the sentence's.
    void keyPressEvent(QKeyEvent* event) override;
    // A click asks; the session's state is shown back.
    void nextCheckState() override {}

private:
    // The focus ring's width; the frame is half of it. The style's frame
    // width, which grows with the window's zoom.
    int ringWidth() const;
    QSize padding() const;

    bool locked = false;
    bool asked = false;
};

} // namespace practice_window
