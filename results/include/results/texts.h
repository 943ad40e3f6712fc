#pragma once

// Every text of the class's results: why a result is refused, the class
// table's headings and the misses below it. Defined in texts.cpp. No Qt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace results {

inline constexpr std::string_view NotResultText = "Това не е резултат от проверка.";
inline constexpr std::string_view NoVersionText =
    "В резултата липсва версия на формата (\"version\").";
std::string NewerVersionText(std::int64_t version, int latestRead);
inline constexpr std::string_view LaterQuestionText =
    "Резултатът съдържа въпрос, който тази версия на програмата не познава: обновете програмата.";
inline constexpr std::string_view CutShortText = "Кодът е непълен: копирайте го целия.";
inline constexpr std::string_view MistypedText =
    "Кодът е сгрешен: буква в него е пропусната или променена.";
inline constexpr std::string_view NoLessonText = "В резултата липсва урокът (\"lesson\").";
inline constexpr std::string_view BadTimeText = "Датата и часът в резултата са неверни.";
inline constexpr std::string_view BadProgramText =
    "Версията на програмата в резултата (\"program\") е неверна.";
inline constexpr std::string_view NoQuestionsText = "В резултата няма въпроси.";
inline constexpr std::string_view UnknownRowText = "В резултата има непознато наречие.";
inline constexpr std::string_view UnknownChoiceText = "В резултата има непознат отговор.";
std::string UnknownAdverbText(std::string_view word);
std::string UnknownAnswerText(std::string_view answer);
std::string TwiceText(std::string_view adverb);
inline constexpr std::string_view NoNameText = "В резултата липсва име.";
std::string NameSignText(std::string_view sign);
inline constexpr std::string_view OtherLessonText = "Резултатът е от друг урок.";
inline constexpr std::string_view TooLargeText = "Файлът е твърде голям за резултат.";

// The class table's columns around the adverbs, and what a cell says.
inline constexpr std::string_view NameHeading = "Име и клас";
inline constexpr std::string_view TimeHeading = "Време";
inline constexpr std::string_view ScoreHeading = "Точки";
inline constexpr std::string_view PercentHeading = "%";
// Beside a name that more than one result carries.
inline constexpr std::string_view SameNameMark = " (името е два пъти)";
inline constexpr std::string_view NotAskedText = "не е питано";
inline constexpr std::string_view NoAnswerText = "без отговор";
// A cell's description: "✓ вид: показателно; значение: посока; …".
std::string AnswerText(bool right, std::string_view answers);

// The teacher's window of the class's results.
inline constexpr std::string_view WindowTitle = "Резултати на класа";
inline constexpr std::string_view EntryText = "Резултати…";
inline constexpr std::string_view OpenLessonText = "Отвори урок…";
inline constexpr std::string_view AddFilesText = "Добави файлове…";
inline constexpr std::string_view AddFolderText = "Добави папка…";
inline constexpr std::string_view CodesLabel = "Кодове от чата (поставете целия текст):";
inline constexpr std::string_view AddCodesText = "Добави кодовете";
inline constexpr std::string_view SortLabel = "Подреди по:";
inline constexpr std::string_view SortNameText = "име";
inline constexpr std::string_view SortScoreText = "точки";
inline constexpr std::string_view SortTimeText = "време";
inline constexpr std::string_view TableLabel = "Таблица на класа";
inline constexpr std::string_view CopyTableText = "Копирай таблицата";
inline constexpr std::string_view SaveTableText = "Запази таблицата…";
inline constexpr std::string_view MissesHeading = "Пропуснато от класа, най-често първо:";
inline constexpr std::string_view ApartHeading = "Отделени резултати:";
inline constexpr std::string_view NoLessonYetText =
    "Отворете урока, за да видите таблицата на класа.";
inline constexpr std::string_view LessonKind = "Урок";
inline constexpr std::string_view ResultKind = "Резултат";
inline constexpr std::string_view SpreadsheetKind = "Таблица";
inline constexpr std::string_view SaveTableCaption = "Запазване на таблицата на класа";
inline constexpr std::string_view TableCopiedText =
    "Таблицата е копирана: поставете я в електронна таблица или в дневника.";
inline constexpr std::string_view NoCodesText = "В текста няма кодове на резултати.";
// "Урок: „Посока“."
std::string LessonLineText(std::string_view title);
// "Резултати: 26, отделени: 3."
std::string CountsText(std::size_t rows, std::size_t apart);
std::string TableSavedText(std::string_view place);
// "код 3": where a pasted code came from, counted over the window's codes.
std::string CodeSourceText(std::size_t number);
// "насам: пропуснали 10 от 26", "ива.bel-result: Резултатът е от друг урок."
std::string MissLineText(std::string_view label, int pupils, std::size_t of);
std::string ApartLineText(std::string_view source, std::string_view line);

} // namespace results
