// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "sound/Synth.h"

// The loop as a 192 kbit/s joint-stereo MP3 with a header frame that tells decoders the
// encoder's delay and padding, so that they can play it without added silence. Throws
// std::runtime_error when the encoder fails.
std::string encodeMp3(const StereoLoop& loop);
