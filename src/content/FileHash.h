// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: platform/places (where a data file is read from).
#include <cstdint>
#include <string>

// FNV-1a, 64 bits: what names a version of a data file (a stage, the scene a cache was made from).
constexpr uint64_t fileHashStart = 0xcbf29ce484222325ull;

// Folds the bytes of the data file `path` into `hash`; false when it cannot be read.
bool foldFileHash(const std::string& path, uint64_t& hash);

// The hash as sixteen lower-case hex digits.
std::string hashDigits(uint64_t hash);
