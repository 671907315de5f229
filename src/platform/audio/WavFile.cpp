/*
 * Lays out the 44-byte header and the samples by hand, lowest byte first, so the file is the same
 * whatever the byte order of the machine.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <fstream>

namespace sprint {

namespace {

void Put32(std::ofstream& out, uint32_t v) {
  const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                        static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(bytes, 4);
}

void Put16(std::ofstream& out, uint16_t v) {
  const char bytes[] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(bytes, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::vector<int16_t> pcm = clip.ToInt16();
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
  const uint32_t rate = static_cast<uint32_t>(clip.sampleRate());
  out.write("RIFF", 4);
  // This size counts what follows its own field: 36 header bytes plus the samples. For 100
  // samples, dataBytes is 200, this field holds 236 and the file is 244 bytes long.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);        // size of the format block
  Put16(out, 1);         // PCM
  Put16(out, 1);         // mono
  Put32(out, rate);      // samples per second
  Put32(out, rate * 2);  // bytes per second
  Put16(out, 2);         // bytes per frame
  Put16(out, 16);        // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
  // Flushing before the test brings out write errors still hidden in the buffer.
  return static_cast<bool>(out.flush());
}

}  // namespace sprint
