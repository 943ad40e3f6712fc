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

// A button of the lesson's dialog that ticks every adverb of one kind or one
// meaning: "всички въпросителни", "всички за време".
struct Pick {
    std::string text;
    std::vector<int> rows; // in the list's order
};
// One per kind, then one per meaning.
std::vector<Pick> Picks();

// The dialog's fields, as a message names them: the face moves the keyboard
// to the one at fault.
enum class Field { Title, Adverbs, Count, PageAddress, Message };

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
    Lesson Current() const;

    void SetTitle(std::string title);
    const std::string& Title() const { return title; }
    // Ticked comes last in the order; unticked leaves it.
    void Tick(int row, bool on);
    void TickAll(const std::vector<int>& rows);
    void UntickAll();
    const std::vector<int>& Ticked() const { return ticked; }
    bool IsTicked(int row) const;
    void SetMode(practice::Mode next);
    practice::Mode Mode() const { return mode; }

    // From 1 to the number ticked; 0 of 0 while nothing is.
    void SetCount(int value);
    int Count() const { return count; }
    int CountMinimum() const { return ticked.empty() ? 0 : 1; }
    int CountMaximum() const { return static_cast<int>(ticked.size()); }
    // "от 7", beside the count.
    std::string CountOf() const { return CountOfText(CountMaximum()); }

    void SetPageAddress(std::string address);
    const std::string& PageAddress() const { return pageAddress; }
    // The pupils' link: empty without a fit page address or a fit lesson.
    std::string PupilsLink() const;
    // The link can go on the projector for the pupils' phones.
    bool CanShowToClass() const;

    // What keeps the lesson from being saved or practised, in the dialog's
    // words; none for a fit lesson.
    std::optional<Fault> LessonFault() const;
    // What keeps the page address from starting a link; none when it is
    // empty or fit.
    std::optional<Fault> AddressFault() const;

    // Before a save, a worksheet or a start: true for a fit lesson; false,
    // with its fault as the message, for one that is not.
    bool Attempt();
    // A face's own message: what was saved or written, or why not.
    void Say(std::string line);
    // The address's fault as the message, when it has one.
    void SayAddressFault();
    const std::string& Message() const { return message.line; }
    Field MessageField() const { return message.field; }

    // Fills the dialog with a lesson read or opened: it is then the lesson
    // last saved or opened.
    void Load(const Lesson& lesson);
    // The lesson shown was saved.
    void MarkSaved();
    // Back to the lesson last saved or opened (an empty one if none was).
    void Revert();
    // The lesson shown differs from the one last saved or opened.
    bool HasUnsavedChanges() const;

private:
    // After every change: the count follows the ticks, and a message whose
    // cause is gone goes.
    void changed();

    std::string title;
    std::vector<int> ticked;
    practice::Mode mode = practice::Mode::Exercise;
    int count = 0;
    // The count is all the ticks until the teacher asks for fewer.
    bool countIsAll = true;
    std::string pageAddress;
    Fault message{Field::Message, {}};
    // A fault said, rather than a note: it goes when mended.
    bool messageIsFault = false;
    Lesson kept;
};

} // namespace lesson
