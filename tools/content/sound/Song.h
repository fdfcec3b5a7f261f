// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sound/Synth.h"

// The game's racing tune: 56 bars at 126 beats a minute (about 107 s) in A minor, built on
// Am-F-C-G with a bridge, for drums, bass, a pad, an arpeggio and a lead. It ends on G and
// starts on Am, and every note's tail carries over to the start, so it loops cleanly.
StereoLoop composeSong();
