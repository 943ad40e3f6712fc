// The worksheet's entry as the command line calls it, before any
// application object: worksheet-writer LESSON OUTPUT.

#include "lesson_files/worksheet_file.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return 64;
    }
    return WriteWorksheetFile(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
