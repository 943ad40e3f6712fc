/*
 * Words the lesson's texts: the labels of picks, modes and variants, the key's title, and the
 * messages about files, titles and adverbs. Each function builds its line from its arguments and
 * keeps no state. File names and unknown words pass through outside_text::Quoted first, so a
 * control sign in them shows as an escape and the message stays on one line.
 */
#include "lesson/texts.h"

#include "outside_text/outside_text.h"
#include "practice/session.h"

namespace lesson {

namespace {

// "показателно" to "показателни": every kind's label ends in "о".
std::string plural(std::string_view label) {
    constexpr std::string_view Ending = "о";
    std::string text(label);
    if (text.ends_with(Ending)) {
        // The letter takes two bytes in UTF-8, so the cut goes by Ending.size(), not by one char;
        // a label with another ending comes back unchanged.
        text.replace(text.size() - Ending.size(), Ending.size(), "и");
    }
    return text;
}

} // namespace

std::string PickKindText(std::string_view kind) {
    return "всички " + plural(kind);
}

std::string PickMeaningText(std::string_view meaning) {
    return "всички за " + std::string(meaning);
}

std::string_view ModeText(practice::Mode mode) {
    return mode == practice::Mode::Test ? "Проверка" : practice::EntryText;
}

std::string CountOfText(int rows) {
    return "от " + std::to_string(rows);
}

std::string VariantText(std::string_view letter) {
    return "Вариант " + std::string(letter);
}

// variant is the whole text that VariantText gives, not the letter: title "Места" with "Вариант А"
// ends in ": Места, Вариант А". An empty one leaves out the comma too.
std::string KeyTitleText(std::string_view title, std::string_view variant) {
    std::string text = std::string(KeyHeading) + ": " + std::string(title);
    if (!variant.empty()) {
        text += ", " + std::string(variant);
    }
    return text;
}

std::string EitherOptionText(const std::vector<std::string_view>& labels) {
    std::string text;
    for (const std::string_view label : labels) {
        // The still empty text marks the first label, so "посока" and "място" give "за посока / за
        // място"; no labels give an empty text.
        text += (text.empty() ? "за " : " / за ") + std::string(label);
    }
    return text;
}

std::string LessonSavedText(std::string_view fileName) {
    return "Урокът е записан: „" + outside_text::Quoted(fileName) + "“.";
}

std::string LessonOpenedText(std::string_view fileName) {
    return "Урокът е отворен: „" + outside_text::Quoted(fileName) + "“.";
}

std::string WorksheetWrittenText(std::string_view fileName) {
    return "Работният лист е записан: „" + outside_text::Quoted(fileName) + "“.";
}

std::string TooLargeText(std::size_t kilobytes) {
    return "Файлът е твърде голям за урок: урокът е до " + std::to_string(kilobytes) + " KB.";
}

std::string NewerVersionText(std::int64_t version, int latestRead) {
    return "Урокът е от по-нова версия на програмата (формат " + std::to_string(version) +
           ", а тази чете до формат " + std::to_string(latestRead) + "): обновете програмата.";
}

// latinLetters is read byte by byte and written unescaped, so it must hold plain ASCII letters.
// For "ac" the line lists „a“, „c“; one letter gets its own singular wording, and an empty list
// leaves just the unknown word.
std::string UnknownAdverbText(std::string_view word, std::string_view latinLetters) {
    std::string line = "Непознато наречие „" + outside_text::Quoted(word) + "“";
    if (latinLetters.size() == 1) {
        line += ": буквата „" + std::string(latinLetters) + "“ в него е латинска";
    } else if (!latinLetters.empty()) {
        line += ": в него има латински букви:";
        for (std::size_t index = 0; index < latinLetters.size(); ++index) {
            line += index == 0 ? " „" : ", „";
            line += latinLetters[index];
            line += "“";
        }
    }
    return line + ".";
}

std::string QuestionRangeText(std::size_t rows) {
    return "Броят на въпросите („questions“) трябва да е от 1 до " + std::to_string(rows) + ".";
}

// sign is a finished phrase of the kind outside_text::SignText returns, not the sign itself, which
// would end up raw in the message.
std::string TitleSignText(std::string_view sign) {
    return "Заглавието съдържа " + std::string(sign) + ".";
}

std::string TitleTooLongText(std::size_t characters) {
    return "Заглавието на урока е твърде дълго: до " + std::to_string(characters) + " знака.";
}

std::string TwiceText(std::string_view adverb) {
    return "Наречието „" + std::string(adverb) + "“ е в урока два пъти.";
}

} // namespace lesson
