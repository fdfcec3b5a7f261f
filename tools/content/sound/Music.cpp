// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Music.h"
#include "sound/Mp3Encoder.h"
#include "sound/Song.h"
#include "files/AtomicFile.h"

void writeMusic(const std::filesystem::path& path)
{
    // The song is composed and encoded in memory first. If either step throws,
    // `writeFileAtomically` is never reached and the file is untouched.
    writeFileAtomically(path, encodeMp3(composeSong()));
}
