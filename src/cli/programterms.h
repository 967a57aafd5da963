#pragma once

#include <string>

#include "cli/terminal.h"
#include "cli/version.h"

namespace talven {

// What --version of each program prints: its name, the version, and the
// program's terms as the About window and the package's copyright file
// state them.
inline std::string versionText(const char *program, const char *version)
{
    return std::string(program) + " (TALVEN 5) " + version
           + "\n"
             "Copyright (C) 2026 the TALVEN team.\n"
             "TALVEN 5 is freeware: you may copy it and pass it on freely, without any\n"
             "change and free of charge.\n";
}

// Writes the --version text of `program` (this build's version) to
// standard output as writeProgramText() writes a program's texts.
inline int writeVersion(const char *program)
{
    return writeProgramText(program, versionText(program, TALVEN_VERSION).c_str());
}

}  // namespace talven
