// SPDX-License-Identifier: GPL-3.0-or-later
#include "Media.h"
#include "sound/CarSoundFiles.h"
#include "pictures/Dial.h"
#include "pictures/Flares.h"
#include "pictures/HelpPicture.h"
#include "files/ImageFiles.h"
#include "sound/Music.h"
#include "pictures/Needle.h"
#include "pictures/WaterPictures.h"

namespace {

// Writes each generated picture into the `graphics` folder: the dial and needle as PNG, the rest
// as BMP. The file names and formats are set only here, so renaming one changes where it is
// written.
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

// Fills `dataFolder` with pictures under "gfx", music under "sounds/music", and car sounds.
void makeMedia(const std::filesystem::path& dataFolder)
{
    makePictures(dataFolder / "gfx");
    writeMusic(dataFolder / "sounds" / "music" / "baby.mp3");
    // Unlike the other two calls, this one gets the root folder rather than a subfolder.
    writeCarSounds(dataFolder);
}
