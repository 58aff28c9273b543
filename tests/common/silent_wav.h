// Writes silent WAV files of a given length, for the tests of sound.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace silent_wav {

// A silent 8-bit mono WAV lasting `ms` at `rate` samples per second.
inline void Write(const std::filesystem::path& path, int ms, int rate = 8000) {
  std::uint32_t samples = static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate));
  u16(1);
  u16(8);
  out.write("data", 4);
  u32(samples);
  std::vector<char> silence(samples, static_cast<char>(0x80));
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace silent_wav
