#pragma once
// The fuzz targets: each takes one input of arbitrary bytes and feeds it to one reader of outside
// data, checking what must hold for every input. The sanitizers report anything worse. `make
// fuzz` builds each as a libFuzzer program; the regular tests replay the saved corpora
// (fuzz/corpus/<name>) through the same functions, so every input that once failed stays fixed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/ContentProblem.h"

namespace sprint::fuzz {

int FuzzTranslationFile(const uint8_t* data, size_t size);
int FuzzPrefsValue(const uint8_t* data, size_t size);
int FuzzTimeStamp(const uint8_t* data, size_t size);
int FuzzCommandLine(const uint8_t* data, size_t size);
int FuzzLevelFile(const uint8_t* data, size_t size);
int FuzzSectionFile(const uint8_t* data, size_t size);
int FuzzReplayFile(const uint8_t* data, size_t size);
int FuzzRewardTable(const uint8_t* data, size_t size);
int FuzzPaletteTable(const uint8_t* data, size_t size);
int FuzzSectionLists(const uint8_t* data, size_t size);
int FuzzScript(const uint8_t* data, size_t size);
int FuzzTuningFile(const uint8_t* data, size_t size);

// Stops the program with a message when a property of the reader does not hold.
void Expect(bool condition, const char* what);
// Lines of a text as problems count them (1 + its line breaks).
int LineCount(std::string_view text);
// Every problem is on a line of the text.
void ExpectLinesIn(const ContentProblems& problems, std::string_view text);

}  // namespace sprint::fuzz
