#pragma once

// The practice as the page's script reads it, one JSON text each:
//   ScreenJson   a Session's screen: phase, title, progress, adverb,
//                groupsShown, optionsLocked, answer (an option or -1 per
//                group), signs (per group, per option: its sign's text),
//                verdict, tone ("", "right", "wrong"), body, heading,
//                rounds, actions ([{action, text}], action being the
//                practice::Action's number), focus ({target: "name",
//                "option", "button" or "body", group, action}),
//                announcement, lookupClosed
//   GroupsJson   per group its title and its options
//   WordsJson    the words that go with leaving a round and with the
//                test's name field, lookupClosed (the lookup's box while
//                a test closes it), and printResult: the number of the
//                action the page performs itself (it prints the result)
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
