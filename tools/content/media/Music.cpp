// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Music.h"
#include "media/Mp3Encoder.h"
#include "media/Song.h"
#include "world/AtomicFile.h"

// Composes the song, encodes it as MP3 and writes the bytes in one go.
void writeMusic(const std::filesystem::path& path)
{
    writeFileAtomically(path, encodeMp3(composeSong()));
}
