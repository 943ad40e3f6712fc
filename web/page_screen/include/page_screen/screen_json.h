#pragma once

// The practice as the page's script reads it, one JSON text each:
//   ScreenJson   a Session's screen: phase, title, progress, adverb,
//                groupsShown, optionsLocked, answer (an option or -1 per
//                group), signs (per group, per option: its sign's text),
//                verdict, tone ("", "right", "wrong"), body, heading,
//                rounds, actions ([{action, text}], action being the
//                practice::Action's number), focus ({target: "name",
//                "option", "button" or "body", group, action}),
//                announcement
//   GroupsJson   per group its title and its options
//   WordsJson    the words that go with leaving a round and with the
//                test's name field, and printResult: the number of the
//                action the page performs itself (it prints the result)
//   WorksheetJson  a lesson's worksheet: title, pupilLine, adverbColumn,
//                columns and hints (per group), adverbs, keyHeading and key
//                (per adverb, per group: the right label)

#include "lesson/lesson.h"
#include "practice/session.h"

#include <string>

namespace page_screen {

std::string ScreenJson(const practice::Screen& screen);
std::string GroupsJson();
std::string WordsJson();
std::string WorksheetJson(const lesson::Lesson& lesson);

} // namespace page_screen
