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

Lesson Editor::Current() const {
    return {trimmed(title), ticked, mode, count};
}

void Editor::SetTitle(std::string next) {
    title = std::move(next);
    changed();
}

bool Editor::IsTicked(int row) const {
    return std::find(ticked.begin(), ticked.end(), row) != ticked.end();
}

void Editor::Tick(int row, bool on) {
    if (row < 0 || row >= static_cast<int>(lexicon::RowCount) || IsTicked(row) == on) {
        return;
    }
    if (on) {
        ticked.push_back(row);
    } else {
        ticked.erase(std::find(ticked.begin(), ticked.end(), row));
    }
    changed();
}

void Editor::TickAll(const std::vector<int>& rows) {
    for (const int row : rows) {
        Tick(row, true);
    }
}

void Editor::UntickAll() {
    ticked.clear();
    changed();
}

void Editor::SetMode(practice::Mode next) {
    mode = next;
    changed();
}

void Editor::SetCount(int value) {
    count = std::clamp(value, CountMinimum(), CountMaximum());
    countIsAll = count == CountMaximum();
    changed();
}

void Editor::SetPageAddress(std::string address) {
    pageAddress = trimmed(address);
    changed();
}

std::string Editor::PupilsLink() const {
    if (KindOfPage(pageAddress) == PageKind::None || LessonFault()) {
        return {};
    }
    return Link(pageAddress, Current());
}

bool Editor::CanShowToClass() const {
    return KindOfPage(pageAddress) == PageKind::Web && !LessonFault();
}

std::optional<Fault> Editor::LessonFault() const {
    const std::string shown = trimmed(title);
    if (shown.empty()) {
        return Fault{Field::Title, std::string(NoTitleFieldText)};
    }
    if (std::string line = CheckTitle(shown); !line.empty()) {
        return Fault{Field::Title, std::move(line)};
    }
    if (ticked.empty()) {
        return Fault{Field::Adverbs, std::string(NoAdverbText)};
    }
    return std::nullopt;
}

std::optional<Fault> Editor::AddressFault() const {
    if (pageAddress.empty() || KindOfPage(pageAddress) != PageKind::None) {
        return std::nullopt;
    }
    return Fault{Field::PageAddress, std::string(PageAddressText)};
}

bool Editor::Attempt() {
    const std::optional<Fault> fault = LessonFault();
    if (!fault) {
        return true;
    }
    message = *fault;
    messageIsFault = true;
    return false;
}

void Editor::Say(std::string line) {
    message = {Field::Message, std::move(line)};
    messageIsFault = false;
}

void Editor::SayAddressFault() {
    if (const std::optional<Fault> fault = AddressFault()) {
        message = *fault;
        messageIsFault = true;
    }
}

void Editor::Load(const Lesson& lesson) {
    kept = lesson;
    title = lesson.title;
    ticked = lesson.rows;
    mode = lesson.mode;
    count = lesson.questionCount;
    countIsAll = count == CountMaximum();
    changed();
}

void Editor::MarkSaved() {
    kept = Current();
}

void Editor::Revert() {
    Load(Lesson(kept));
}

bool Editor::HasUnsavedChanges() const {
    return Current() != kept;
}

void Editor::changed() {
    if (countIsAll) {
        count = CountMaximum();
    }
    count = std::clamp(count, CountMinimum(), CountMaximum());
    countIsAll = count == CountMaximum();
    if (messageIsFault) {
        const std::optional<Fault> now =
            message.field == Field::PageAddress ? AddressFault() : LessonFault();
        // Mended, or another fault now: the line said no longer holds.
        if (!now || *now != message) {
            message = {Field::Message, {}};
            messageIsFault = false;
        }
    } else {
        message = {Field::Message, {}};
    }
}

} // namespace lesson
