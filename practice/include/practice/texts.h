#pragma once

// Every text of the practice a front end shows or says: the window's title,
// its groups and buttons, the verdicts, the questions asked before leaving
// and the lines about a result handed in. The desktop and the page take
// them from here, so both say the same; neither holds a word of its own.
// Defined in texts.cpp. No Qt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

enum class Group;
struct Answer;
class Round;
enum class Mode;
enum class Action;
enum class Sign;
enum class Task;

// The window's title and the entry that opens it.
inline constexpr std::string_view WindowTitle = "Упражнение: видове наречия";
inline constexpr std::string_view EntryText = "Упражнение";

// The two tasks: "Думи", "Изречения".
std::string_view TaskText(Task task);

// The sentence task: what the pupil is asked to find, for a sentence of one
// adverb or of more ("Намерете двете наречия в изречението."), the check
// refused with nothing picked, the adverbs found ("Наречието е „там“."),
// the groups asked of one of them, and a mistake as the end lists it
// ("тук(а) в „Тука е топло.“").
std::string FindText(std::size_t adverbCount);
inline constexpr std::string_view NothingPickedText = "Изберете наречието в изречението.";
std::string FoundText(const std::vector<std::string_view>& adverbs);
std::string AskGroupsText(std::string_view adverb);
std::string InSentenceText(std::string_view adverb, std::string_view sentence);
// After a mistake's line whose groups were right: the adverb not found, or
// (in a sentence of more) that or another adverb's groups wrong.
std::string MissedInSentenceText(std::size_t adverbCount);

// "Вид", "Значение", "Близост или отдалеченост".
std::string_view GroupTitle(Group group);
// The third option of proximity, after the report's two labels.
inline constexpr std::string_view NeitherLabel = "неутрално";
// The test's field for the pupil's name.
inline constexpr std::string_view PupilLabel = "Име и клас:";
// In the lookup's box while a test keeps it closed.
inline constexpr std::string_view LookupClosedText = "По време на проверка справката е затворена.";

// The buttons, each action's label.
inline constexpr std::string_view StartButtonText = "Започни";
inline constexpr std::string_view CheckButtonText = "Провери";
inline constexpr std::string_view NextButtonText = "Следващ въпрос";
inline constexpr std::string_view NewRoundButtonText = "Нов кръг";
// The number is lexicon::RowCount's, checked in texts.cpp.
inline constexpr std::string_view AllRowsButtonText = "Всички 37 наречия";
inline constexpr std::string_view RepeatMissedButtonText = "Повтори сгрешените";
// The ways a test's result is handed in: saved as a PDF, printed.
inline constexpr std::string_view SaveResultText = "Запази като PDF…";
inline constexpr std::string_view PrintResultText = "Печат";
// The result's own file, its code copied or shared, its file downloaded.
inline constexpr std::string_view SaveResultFileText = "Запази резултата…";
inline constexpr std::string_view CopyCodeText = "Копирай кода";
inline constexpr std::string_view ShareCodeText = "Сподели";
inline constexpr std::string_view DownloadResultText = "Изтегли";
std::string_view ActionText(Action action);

// What the desktop's save asks with: the dialog's caption and the kind of
// file it saves.
inline constexpr std::string_view SaveResultCaption = "Запазване на резултата";
inline constexpr std::string_view PdfKind = "PDF";
inline constexpr std::string_view ResultFileKind = "Резултат";
// The code handed in, and why it could not be.
inline constexpr std::string_view CodeCopiedText =
    "Кодът на резултата е копиран: поставете го в съобщение до учителя.";
inline constexpr std::string_view CodeSharedText = "Кодът на резултата е изпратен.";
inline constexpr std::string_view CodeNotCopiedText = "Кодът не можа да се копира.";
inline constexpr std::string_view CodeNotSharedText =
    "Кодът не можа да се сподели: копирайте го и го изпратете сами.";

inline constexpr std::string_view RightVerdictText = "Вярно.";
inline constexpr std::string_view WrongVerdictText = "Невярно.";
// After a check, beside the right option and beside a different one chosen:
// signs that need no colour.
inline constexpr std::string_view RightMark = "✓";
inline constexpr std::string_view ChosenMark = "✗";
std::string_view SignText(Sign sign);

// "Въпрос 3 от 10".
std::string ProgressText(const Round& round);
// Names every empty group, such as "Изберете отговор в група „Вид“."; empty
// when the answer is complete.
std::string MissingGroupsText(const Answer& answer);
// An answer as the end lists it: "въпросително, за посока, за отдалеченост".
std::string AnswerText(const Answer& answer);

// A test's name refused: left empty, or holding `sign` (outside_text's
// name of it, "управляващия знак U+0001").
inline constexpr std::string_view NameMissingText = "Напишете името и класа си.";
std::string UnfitNameText(std::string_view sign);
// A name beyond its cap, in characters.
std::string NameTooLongText(std::size_t characters);

// The end: its heading, the score of the round's first tries ("Край на
// кръга. Верни от първия опит: 8 от 10."), and the session's rounds so
// far, each as "Кръг 1: 8 от 10.".
std::string RoundEndText(int right, int of);
std::string TestEndText(int right, int of);
std::string RoundText(int number, int right, int of);
// A test's result names the lesson and the day: "Урок: …", "Дата: …".
std::string LessonLine(std::string_view title);
std::string DateLine(std::string_view date);
// Above an exercise's mistakes.
inline constexpr std::string_view MissedHeading = "Сгрешени:";
// "натам: отговор „…“, вярно „…“"; without `right` where the answer given
// was taken as right.
std::string TryText(std::string_view adverb, const Answer& given,
                    const std::optional<Answer>& right);

// Asked before an exercise's round in progress is left at the pupil's wish.
inline constexpr std::string_view InterruptQuestion = "Да се прекъсне ли упражнението?";
inline constexpr std::string_view InterruptYes = "Да";
inline constexpr std::string_view InterruptNo = "Не";
// What Session::leavingQuestion asks: a round in progress left, as its mode
// names it ("Да се прекъсне ли проверката?"), and a test's result not
// handed in.
std::string_view InterruptQuestionOf(Mode mode);
std::string_view UnsavedResultQuestion();
// "Резултатът е записан в „…“." for the file or place named.
std::string ResultKeptText(std::string_view place);

} // namespace practice
