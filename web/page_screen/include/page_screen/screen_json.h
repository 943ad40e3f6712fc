#pragma once

// The practice as the page's script reads it, one JSON text each:
//   ScreenJson   a Session's screen: phase ("naming", "finding", "asking",
//                "checked", "finished"), title, progress, adverb, task
//                ("words", "sentences"), taskChoiceShown, and the
//                sentence's words, picked (per word), wordsLocked,
//                wordSigns (per word: its sign's text), askedWord (-1
//                while finding), findingVerdict and findingTone;
//                groupsShown, optionsLocked, answer (an option or -1 per
//                group), signs (per group, per option: its sign's text),
//                verdict, tone ("", "right", "wrong"), body, heading,
//                rounds, kept and keptTone (what became of the result
//                handed in), actions ([{action, text}], action being the
//                practice::Action's number), focus ({target: "name",
//                "option", "button", "body" or "word", group, action,
//                word}),
//                announcement, lookupClosed
//   GroupsJson   per group its title and its options
//   WordsJson    the words that go with leaving a round and with the
//                test's name field, lookupClosed (the lookup's box while
//                a test closes it), and the numbers of the actions the
//                page performs itself: printResult, copyCode, shareCode,
//                downloadResult; and the tasks the pupil may switch between
//                ([{name, task, text}], name as the screen's task says it,
//                task being the practice::Task's number)
//   WorksheetJson  a lesson's worksheet as lesson::Worksheet describes it:
//                title, task, variant, pupilFields ({label, widthMm}),
//                headings and sharesPercent (per column), hints (per
//                group), adverbs, keyTitle and key (per adverb, per group:
//                the labels taken as right), besidePractice

#include "lesson/lesson.h"
#include "practice/session.h"

#include <string>

namespace page_screen {

std::string ScreenJson(const practice::Screen& screen);
std::string GroupsJson();
std::string WordsJson();
std::string WorksheetJson(const lesson::Lesson& lesson);

} // namespace page_screen
