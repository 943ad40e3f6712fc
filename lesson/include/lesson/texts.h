#pragma once

// Every text of a lesson, the same on every face: the labels and buttons of
// the dialog in which a teacher makes one, what its save dialogs ask with,
// the lines that say what was saved, the worksheet's words and the lines
// that say why a file or a link is no lesson. A front end adds its own
// keyboard mnemonics. Defined in texts.cpp. No Qt.

#include "practice/texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The entry that opens the dialog (Ctrl+L, the list's context menu).
inline constexpr std::string_view EntryText = "Урок…";
inline constexpr std::string_view DialogTitle = "Урок";
inline constexpr std::string_view TitleLabel = "Заглавие:";
inline constexpr std::string_view AdverbsLabel = "Наречия:";
inline constexpr std::string_view PickNoneText = "нито едно";
inline constexpr std::string_view ModeTitle = "Режим";
// The task's choice, each labelled by practice::TaskText.
inline constexpr std::string_view TaskTitle = "Задача";
inline constexpr std::string_view CountLabel = "Брой въпроси:";
inline constexpr std::string_view OpenText = "Отвори…";
inline constexpr std::string_view SaveText = "Запази…";
inline constexpr std::string_view WorksheetText = "Работен лист…";
// Starts the practice on the lesson, as the practice's own start does.
inline constexpr std::string_view StartText = practice::StartButtonText;
// Shows the pupils' link as a QR code for the projector.
inline constexpr std::string_view ShowToClassText = "Покажи на класа";
inline constexpr std::string_view ClassLinkCodeName = "QR код на връзката за учениците";
inline constexpr std::string_view ClassLinkHint =
    "Отворете камерата на телефона и я насочете към кода.";
inline constexpr std::string_view PageAddressLabel = "Адрес на уеб страницата:";
inline constexpr std::string_view LinkLabel = "Връзка за учениците:";
// The tick that follows the textbooks that count direction as place.
inline constexpr std::string_view DirectionAsPlaceText = "Посоката се приема и като „за място“";
// The line under the buttons, as a screen reader names it.
inline constexpr std::string_view MessageName = "Съобщение";

// The buttons that tick every adverb of a kind or of a meaning, for the
// report's label: "всички въпросителни", "всички за време".
std::string PickKindText(std::string_view kind);
std::string PickMeaningText(std::string_view meaning);

// "Упражнение": a verdict after each answer; "Проверка": none until the end.
std::string_view ModeText(practice::Mode mode);
// After the number of questions: "от 8".
std::string CountOfText(int rows);

// What the dialog asks before it loses a lesson that is not saved: as it
// closes, as it starts the practice, as it opens another lesson.
inline constexpr std::string_view UnsavedCloseQuestion = "Урокът не е запазен. Да се затвори ли?";
inline constexpr std::string_view UnsavedStartQuestion =
    "Урокът не е запазен. Да започне ли без запис?";
inline constexpr std::string_view UnsavedOpenQuestion =
    "Урокът не е запазен. Да се отвори ли друг на негово място?";
inline constexpr std::string_view OpenLessonCaption = "Отваряне на урок";
// "Урокът е отворен: „…“." for the file's name, quoted as outside text.
std::string LessonOpenedText(std::string_view fileName);

// What the save dialogs ask with, and the kind of file each saves.
inline constexpr std::string_view SaveLessonCaption = "Запазване на урока";
inline constexpr std::string_view LessonFileKind = "Урок";
inline constexpr std::string_view SaveWorksheetCaption = "Запазване на работния лист";
inline constexpr std::string_view WorksheetFileKind = practice::PdfKind;
// "Урокът е записан: „…“." and "Работният лист е записан: „…“." for the
// file's name, quoted as outside text.
std::string LessonSavedText(std::string_view fileName);
std::string WorksheetWrittenText(std::string_view fileName);

// The worksheet's task, the fields the pupil fills in, its first two
// columns and its key's heading.
inline constexpr std::string_view TaskLine = "Определете вида и значението на наречията и дали "
                                             "означават близост или отдалеченост.";
inline constexpr std::string_view NameField = "Име:";
inline constexpr std::string_view ClassField = "Клас:";
inline constexpr std::string_view NumberColumn = "№";
inline constexpr std::string_view AdverbColumn = "Наречие";
inline constexpr std::string_view KeyHeading = "Отговори";
// "Вариант А", "Вариант Б": the variant's letter.
std::string VariantText(std::string_view letter);
// "Отговори: Посока" and, for a variant, "Отговори: Посока, Вариант А".
std::string KeyTitleText(std::string_view title, std::string_view variant);
// The dialog's tick that writes the worksheet in two variants.
inline constexpr std::string_view TwoVariantsText = "Два варианта (А и Б)";
// The key's cell where a lesson takes more than one option as right, each
// as the report says it: "за посока / за място".
std::string EitherOptionText(const std::vector<std::string_view>& labels);

// What keeps a file, a link or the dialog's lesson from being a lesson:
// one line each, ending with a full stop.
inline constexpr std::string_view NotJsonText = "Файлът не е урок: текстът му не е JSON в UTF-8.";
inline constexpr std::string_view NotALessonText =
    "Файлът не е урок: в него няма „format“: „bel-lesson“.";
inline constexpr std::string_view BrokenLinkText =
    "Връзката към урока е непълна или сгрешена: поискайте я отново.";
std::string TooLargeText(std::size_t kilobytes);
inline constexpr std::string_view NoVersionText = "Урокът няма версия на формата („version“).";
std::string NewerVersionText(std::int64_t version, int latestRead);
inline constexpr std::string_view BadModeText =
    "Режимът на урока („mode“) трябва да е „exercise“ или „test“.";
inline constexpr std::string_view BadTaskText =
    "Задачата на урока („task“) трябва да е „words“ или „sentences“.";
inline constexpr std::string_view DirectionAsPlaceNotFlagText =
    "Дали посоката се приема и като място („directionAsPlace“) е true или false.";
inline constexpr std::string_view NoAdverbsText = "Урокът няма списък с наречия („adverbs“).";
inline constexpr std::string_view AdverbNotWordText =
    "Всяко наречие в списъка „adverbs“ трябва да е дума в кавички.";
// "Непознато наречие „…“", and which of its letters are Latin, each once.
std::string UnknownAdverbText(std::string_view word, std::string_view latinLetters);
inline constexpr std::string_view NoQuestionsText = "Урокът няма брой на въпросите („questions“).";
inline constexpr std::string_view QuestionsNotWholeText =
    "Броят на въпросите („questions“) трябва да е цяло число.";
std::string QuestionRangeText(std::size_t rows);
inline constexpr std::string_view NoTitleText = "Урокът няма заглавие („title“).";
inline constexpr std::string_view TitleOnOneLineText =
    "Заглавието на урока трябва да е на един ред.";
// `sign` as outside_text names it.
std::string TitleSignText(std::string_view sign);
std::string TitleTooLongText(std::size_t characters);
inline constexpr std::string_view NoAdverbText = "В урока няма нито едно наречие.";
// The dialog's own lines, naming its fields as it shows them; the file's
// reader names the file's members, as a hand-written file has no fields.
inline constexpr std::string_view NoTitleFieldText = "Урокът няма заглавие.";
inline constexpr std::string_view PageAddressText =
    "Адресът на уеб страницата трябва да започва с „https://“ или „http://“ и името на "
    "сайта (или с „file:“ за страница на този компютър).";
inline constexpr std::string_view SchoolAddressBackText =
    "Полето беше празно: върнат е адресът, зададен от училището за всички на този компютър.";
inline constexpr std::string_view UnknownRowText =
    "Урокът назовава наречие, което програмата не познава.";
std::string TwiceText(std::string_view adverb);
// The sentence task is an exercise's, on adverbs the program has sentences
// for.
inline constexpr std::string_view TestOfSentencesText =
    "Проверката е с думи: изреченията са само за упражнение.";
inline constexpr std::string_view NoSentencesText =
    "За избраните наречия няма изречения: изберете задача „Думи“ или други наречия.";

} // namespace lesson
