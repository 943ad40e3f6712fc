/*
 * Holds a lesson while it is being edited and judges whether it can be used. Setters for the
 * lesson and the page address store their value and then call changed(), which refits the number
 * of questions to the ticks and drops a message that no longer holds. The fault checks only
 * compute; attempt() and leaveAddress() turn their result into the message. load() and markSaved()
 * set the copy that hasUnsavedChanges() compares with and revert() returns to.
 */
#include "lesson/editor.h"

#include "lexicon/lexicon.h"

#include <algorithm>

namespace lesson {

namespace {

constexpr std::string_view Blank = " \t\r\n";

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(Blank) - first + 1));
}

// Only the text is lowered, and only A to Z, so the prefix must be given in small letters.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
               return want == (got >= 'A' && got <= 'Z' ? static_cast<char>(got - 'A' + 'a') : got);
           });
}

// Letters an address never holds as they are: a space, a control, and those
// that must be %-encoded.
bool hasUnfitLetter(std::string_view address) {
    return std::any_of(address.begin(), address.end(), [](char letter) {
        // Unsigned, so that the bytes of non-Latin letters in UTF-8 count as 0x80 and above and
        // pass, rather than as negative numbers below 0x20.
        const auto byte = static_cast<unsigned char>(letter);
        return byte <= 0x20 || byte == 0x7f ||
               std::string_view(R"("<>\^`{|})").find(letter) != std::string_view::npos;
    });
}

} // namespace

PageKind KindOfPage(std::string_view address) {
    if (address.empty() || hasUnfitLetter(address)) {
        return PageKind::None;
    }
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (startsWithNoCase(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
            // A port or a user alone is no host.
            const std::string_view name = host.substr(host.rfind('@') + 1);
            return name.empty() || name.front() == ':' ? PageKind::None : PageKind::Web;
        }
    }
    if (startsWithNoCase(address, "file:")) {
        const std::string_view path = address.substr(address.find(':') + 1);
        return path.find_first_not_of('/') == std::string_view::npos ? PageKind::None
                                                                     : PageKind::File;
    }
    return PageKind::None;
}

Lesson Editor::current() const {
    return {trimmed(shownTitle), tickedRows, lessonMode, questions, placeForDirection, task()};
}

void Editor::setTask(practice::Task task) {
    chosenTask = task;
    changed();
}

// The choice itself stays in chosenTask during a test, which is how it can come back.
practice::Task Editor::task() const {
    return taskOffered() ? chosenTask : practice::Task::Words;
}

void Editor::setTitle(std::string title) {
    shownTitle = std::move(title);
    changed();
}

bool Editor::isTicked(int row) const {
    return std::find(tickedRows.begin(), tickedRows.end(), row) != tickedRows.end();
}

void Editor::tick(int row, bool on) {
    // Refusing a tick that is already so keeps the rows free of duplicates, and means the erase
    // below always finds its row.
    if (row < 0 || row >= static_cast<int>(lexicon::RowCount) || isTicked(row) == on) {
        return;
    }
    if (on) {
        tickedRows.push_back(row);
    } else {
        tickedRows.erase(std::find(tickedRows.begin(), tickedRows.end(), row));
    }
    changed();
}

// Rows already ticked keep their place; the new ones follow in the order given.
void Editor::tickAll(const std::vector<int>& rows) {
    for (const int row : rows) {
        tick(row, true);
    }
}

void Editor::untickAll() {
    tickedRows.clear();
    changed();
}

void Editor::setMode(practice::Mode mode) {
    lessonMode = mode;
    changed();
}

void Editor::setDirectionAsPlace(bool on) {
    placeForDirection = on;
    changed();
}

void Editor::setCount(int value) {
    questions = std::clamp(value, countMinimum(), countMaximum());
    // With 8 ticked, asking for 3 holds the count at 3 as more are ticked; asking for 8 or more
    // makes it follow the ticks again.
    countIsAll = questions == countMaximum();
    changed();
}

void Editor::setPageAddress(std::string_view pageAddress) {
    address = trimmed(pageAddress);
    changed();
}

void Editor::setSchoolPageAddress(std::string_view pageAddress) {
    schoolAddress = trimmed(pageAddress);
}

// A file page gets a link as well; canShowToClass() is the stricter test, for a web page only.
std::string Editor::pupilsLink() const {
    if (KindOfPage(address) == PageKind::None || lessonFault()) {
        return {};
    }
    return Link(address, current());
}

bool Editor::canShowToClass() const {
    return KindOfPage(address) == PageKind::Web && !lessonFault();
}

// Gives the first fault only, in the order title, ticks, task, so mending one may bring up the
// next.
std::optional<Fault> Editor::lessonFault() const {
    const std::string shown = trimmed(shownTitle);
    if (shown.empty()) {
        return Fault{Field::Title, std::string(NoTitleFieldText)};
    }
    if (std::string line = CheckTitle(shown); !line.empty()) {
        return Fault{Field::Title, std::move(line)};
    }
    if (tickedRows.empty()) {
        return Fault{Field::Adverbs, std::string(NoAdverbText)};
    }
    if (std::string line = CheckTask(current()); !line.empty()) {
        return Fault{Field::Adverbs, std::move(line)};
    }
    return std::nullopt;
}

std::optional<Fault> Editor::addressFault() const {
    if (address.empty() || KindOfPage(address) != PageKind::None) {
        return std::nullopt;
    }
    return Fault{Field::PageAddress, std::string(PageAddressText)};
}

bool Editor::attempt() {
    const std::optional<Fault> fault = lessonFault();
    if (!fault) {
        return true;
    }
    // Set directly, without changed(): nothing in the lesson has moved, and changed() would judge
    // the message anew.
    said = *fault;
    saidIsFault = true;
    return false;
}

// A note, not a fault: the next change of any kind clears it.
void Editor::say(std::string line) {
    said = {Field::Message, std::move(line)};
    saidIsFault = false;
}

void Editor::leaveAddress() {
    // Clearing removes the teacher's own address only: the school's stands
    // beneath it on purpose, so that no teacher's link goes nowhere.
    if (address.empty() && !schoolAddress.empty()) {
        address = schoolAddress;
        said = {Field::PageAddress, std::string(SchoolAddressBackText)};
        saidIsFault = false;
        return;
    }
    // An unfit address is reported here, on leaving the field, and not while it is being typed;
    // setPageAddress() can only take the message away.
    if (const std::optional<Fault> fault = addressFault()) {
        said = *fault;
        saidIsFault = true;
    }
}

void Editor::load(const Lesson& lesson) {
    // The page address is no part of a lesson, so loading and reverting leave it alone.
    kept = lesson;
    shownTitle = lesson.title;
    tickedRows = lesson.rows;
    lessonMode = lesson.mode;
    chosenTask = lesson.task;
    placeForDirection = lesson.directionAsPlace;
    questions = lesson.questionCount;
    countIsAll = questions == countMaximum();
    changed();
}

void Editor::markSaved() {
    // Keeps the trimmed title and the task in force, the same form that hasUnsavedChanges()
    // compares, so nothing counts as unsaved right afterwards.
    kept = current();
}

void Editor::revert() {
    // The copy keeps load()'s argument apart from kept, which load() assigns first.
    load(Lesson(kept));
}

bool Editor::hasUnsavedChanges() const {
    return current() != kept;
}

void Editor::changed() {
    // Must come before the clamp, which could only lower the count: with 5 of 5 asked, a sixth
    // tick makes it 6. A count of 3 stays 3, but once unticking leaves just 3 rows it is all of
    // them and follows again.
    if (countIsAll) {
        questions = countMaximum();
    }
    questions = std::clamp(questions, countMinimum(), countMaximum());
    countIsAll = questions == countMaximum();
    if (saidIsFault) {
        const std::optional<Fault> now =
            said.field == Field::PageAddress ? addressFault() : lessonFault();
        // Mended, or another fault now: the line said no longer holds.
        if (!now || *now != said) {
            said = {Field::Message, {}};
            saidIsFault = false;
        }
    } else {
        said = {Field::Message, {}};
    }
}

} // namespace lesson
