// Writes the sound played when a pop-up window is blocked: a soft two-note
// chime, about 0.3 seconds, 16-bit PCM mono at 22050 Hz in a RIFF WAVE file.
// The sound is computed, not recorded, so the build makes the same bytes on
// every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kLength = 0.30;  // seconds

struct Note {
  double start;      // seconds
  double frequency;  // Hz
  double loudness;   // 0..1
  double decay;      // time constant of the ring-out, seconds
};

// A bell-like voice: the fundamental, a soft octave and a faint fifth above
// it, with a 4 ms attack so that the start does not click.
double voice(const Note& n, double t) {
  double local = t - n.start;
  if (local < 0) return 0;
  double attack = std::min(1.0, local / 0.004);
  double envelope = attack * std::exp(-local / n.decay);
  double w = 2 * std::numbers::pi * n.frequency * local;
  return n.loudness * envelope * (std::sin(w) + 0.28 * std::sin(2 * w) + 0.08 * std::sin(3 * w));
}

void put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(v & 0xff);
  out.push_back(v >> 8);
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "bruk: " << argv[0] << " <utfil.wav>\n";
    return 2;
  }
  // A falling minor third, E6 then C#6: friendly, but clearly "something was
  // stopped" rather than "something arrived".
  const Note notes[] = {{0.000, 1318.51, 0.55, 0.060}, {0.085, 1108.73, 0.60, 0.085}};
  const int count = static_cast<int>(kLength * kRate);
  const int fadeOut = kRate / 50;  // the last 20 ms go smoothly to silence

  std::vector<int16_t> samples(count);
  for (int i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate;
    double s = 0;
    for (const auto& n : notes) s += voice(n, t);
    if (i >= count - fadeOut) s *= static_cast<double>(count - 1 - i) / fadeOut;
    s = std::clamp(s * 0.62, -1.0, 1.0);  // about -6 dB at the loudest
    samples[i] = static_cast<int16_t>(std::lround(s * 32767));
  }

  const uint32_t dataBytes = count * 2;
  std::vector<unsigned char> out;
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);         // size of the format block
  put16(out, 1);          // PCM
  put16(out, 1);          // mono
  put32(out, kRate);      // samples per second
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per sample frame
  put16(out, 16);         // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));

  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file) {
    std::cerr << "kunne ikke skrive " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
