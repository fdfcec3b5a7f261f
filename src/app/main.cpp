#include "app/FrameLoop.h"

int main() { return runGame(); }
