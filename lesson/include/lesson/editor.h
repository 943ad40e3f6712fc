#pragma once

// The lesson as a teacher makes it in a dialog, and the dialog's rules, for
// any face to show: the adverbs ticked in the order ticked, the number of
// questions following the ticks until the teacher asks for fewer, the page
// address a link starts from, and the one message line, which names the
// field at fault in the words the dialog shows and goes away once its cause
// is mended. It knows the lesson last saved or opened, so that a face can
// ask before unsaved changes are lost. No Qt.

#include "lesson/lesson.h"
#include "lesson/texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The dialog's fields, as a message names them: the face moves the keyboard
// to the one at fault.
// (The count is always one the lesson can have: it follows the ticks.)
enum class Field { Title, Adverbs, PageAddress, Message };

struct Fault {
    Field field;
    std::string line;

    friend bool operator==(const Fault&, const Fault&) = default;
};

// Where a link may start: an http(s) address with a host, or a file: page on
// this computer. Only an http(s) page can be opened by a phone.
enum class PageKind { None, File, Web };
PageKind KindOfPage(std::string_view address);

class Editor {
public:
    Editor() = default;

    // The lesson as the dialog holds it, its title trimmed.
    Lesson current() const;

    void setTitle(std::string title);
    const std::string& title() const { return shownTitle; }
    // Ticked comes last in the order; unticked leaves it.
    void tick(int row, bool on);
    void tickAll(const std::vector<int>& rows);
    void untickAll();
    const std::vector<int>& ticked() const { return tickedRows; }
    bool isTicked(int row) const;
    void setMode(practice::Mode mode);
    practice::Mode mode() const { return lessonMode; }
    // Words or sentences, for an exercise: a test asks words, so its
    // lesson has the word task whatever was chosen, and the choice is not
    // offered (the one chosen comes back with an exercise).
    void setTask(practice::Task task);
    practice::Task task() const;
    bool taskOffered() const { return lessonMode == practice::Mode::Exercise; }
    // "място" taken wherever "посока" is right.
    void setDirectionAsPlace(bool on);
    bool directionAsPlace() const { return placeForDirection; }

    // From 1 to the number ticked; 0 of 0 while nothing is.
    void setCount(int value);
    int count() const { return questions; }
    int countMinimum() const { return tickedRows.empty() ? 0 : 1; }
    int countMaximum() const { return static_cast<int>(tickedRows.size()); }
    // "от 7", beside the count.
    std::string countOf() const { return CountOfText(countMaximum()); }

    void setPageAddress(std::string_view pageAddress);
    const std::string& pageAddress() const { return address; }
    // The address the school set for every user of the computer; an empty
    // field left takes it back.
    void setSchoolPageAddress(std::string_view pageAddress);
    // The pupils' link: empty without a fit page address or a fit lesson.
    std::string pupilsLink() const;
    // The link can go on the projector for the pupils' phones.
    bool canShowToClass() const;

    // What keeps the lesson from being saved or practised, in the dialog's
    // words; none for a fit lesson.
    std::optional<Fault> lessonFault() const;
    // What keeps the page address from starting a link; none when it is
    // empty or fit.
    std::optional<Fault> addressFault() const;

    // Before a save, a worksheet or a start: true for a fit lesson; false,
    // with its fault as the message, for one that is not.
    bool attempt();
    // A face's own message: what was saved or written, or why not.
    void say(std::string line);
    // The address field left: its fault as the message, when it has one; an
    // empty field takes the school's address back and says so.
    void leaveAddress();
    const std::string& message() const { return said.line; }
    Field messageField() const { return said.field; }

    // Fills the dialog with a lesson read or opened: it is then the lesson
    // last saved or opened.
    void load(const Lesson& lesson);
    // The lesson shown was saved.
    void markSaved();
    // Back to the lesson last saved or opened (an empty one if none was).
    void revert();
    // The lesson shown differs from the one last saved or opened.
    bool hasUnsavedChanges() const;

private:
    // After every change: the count follows the ticks, and a message whose
    // cause is gone goes.
    void changed();

    std::string shownTitle;
    std::vector<int> tickedRows;
    practice::Mode lessonMode = practice::Mode::Exercise;
    practice::Task chosenTask = practice::Task::Words;
    bool placeForDirection = false;
    int questions = 0;
    // The count is all the ticks until the teacher asks for fewer.
    bool countIsAll = true;
    std::string address;
    std::string schoolAddress;
    Fault said{Field::Message, {}};
    // A fault said, rather than a note: it goes when mended.
    bool saidIsFault = false;
    Lesson kept;
};

} // namespace lesson
