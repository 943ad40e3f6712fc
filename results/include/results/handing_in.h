#pragma once

// The result a test's end hands in, made from the session as it ended, and
// the name its file is offered under. No Qt.

#include "practice/session.h"
#include "results/result.h"

#include <string>

namespace results {

// The test's questions in the order asked, with the answers given; `time`
// is the front end's clock, `program` the program's version ("1.00").
Result ResultOf(const practice::Session& session, const Moment& time, std::string program);

// "Иван Петров, 6 б - Наречия за посока - 2027-01-08 10-15": the pupil, the
// lesson and the minute, so that two pupils, even of one name, do not
// overwrite each other's file on a shared computer.
std::string HandInName(const practice::Session& session, const Moment& time);

} // namespace results
