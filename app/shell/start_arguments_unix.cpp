/*
 * Decodes argv, program name included, from the local 8-bit encoding, keeping its order.
 */
#include "shell/start_arguments.h"

namespace shell {

QStringList StartArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

} // namespace shell
