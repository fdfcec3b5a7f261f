// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/Media.h"
#include "media/CarSoundFiles.h"
#include "media/Dial.h"
#include "media/Flares.h"
#include "media/HelpPicture.h"
#include "media/ImageFiles.h"
#include "media/Music.h"
#include "media/Needle.h"
#include "media/WaterPictures.h"

namespace {

// Dial and needle go to RGBA PNG, keeping their alpha; the other pictures go to BMP, which drops
// alpha.
void makePictures(const std::filesystem::path& graphics)
{
    writePng(graphics / "tacho.png", makeDial());
    writePng(graphics / "nadel.png", makeNeedle());
    writeBmp(graphics / "menu.bmp", makeHelpPicture());
    writeBmp(graphics / "BigGlow3.bmp", makeBigGlow());
    writeBmp(graphics / "Halo3.bmp", makeHalo());
    writeBmp(graphics / "HardGlow2.bmp", makeHardGlow());
    writeBmp(graphics / "Streaks4.bmp", makeStreaks());
    writeBmp(graphics / "blase.bmp", makeBubble());
    writeBmp(graphics / "water.bmp", makeWater());
}

}  // namespace

// Pictures go to gfx, the song to sounds/music, and writeCarSounds gets the data folder itself;
// the first failure throws and skips the writes after it.
void makeMedia(const std::filesystem::path& dataFolder)
{
    makePictures(dataFolder / "gfx");
    writeMusic(dataFolder / "sounds" / "music" / "baby.mp3");
    writeCarSounds(dataFolder);
}
