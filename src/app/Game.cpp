// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"

// Builds the global Game and stops its step clock and pending reset.
Game::Game() = default;

void Game::holdSimulation()
{
    stepClock.hold();
    stepInput.keys.reset = false;
}

Game* game = new Game;
