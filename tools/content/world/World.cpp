#include "world/World.h"

#include "world/HighscoreFile.h"

void makeWorld(const std::filesystem::path& dataFolder)
{
    writeHighscoresIfMissing(dataFolder);
}
