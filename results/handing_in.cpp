/*
 * Turns a session into the Result to hand in, its questions taken from the round's first tries,
 * and builds the file name from the same session and time.
 */
#include "results/handing_in.h"

namespace results {

Result ResultOf(const practice::Session& session, const Moment& time, std::string program) {
    Result result;
    result.lesson = session.setup().lessonIdentity;
    result.pupil = session.pupilName();
    result.time = time;
    result.program = std::move(program);
    for (const practice::Round::FirstTry& asked : session.round().firstTries()) {
        result.questions.push_back({QuestionKind::Groups, asked.row, asked.answer});
    }
    return result;
}

std::string HandInName(const practice::Session& session, const Moment& time) {
    // MomentFileText writes no colon, which Windows forbids in file names.
    return session.pupilName() + " - " + session.setup().title + " - " + MomentFileText(time);
}

} // namespace results
