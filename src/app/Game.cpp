#include "app/Game.h"

Game::Game() = default;

Game* game = new Game;
