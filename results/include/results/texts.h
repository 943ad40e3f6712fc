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
// "Пропуснали: 5 от 26".
std::string MissedText(int pupils, int of);

} // namespace results
