// The fuzz targets' own driver for builds without libFuzzer (the test suite's): runs every
// seed given on the command line, then a fixed number of mutations of them, made by a seeded
// generator so a failure repeats exactly. The fuzz preset links libFuzzer instead.
//
//   fuzz_course --mutations 3000 data/courses         seeds from files and folders
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// One mutation of the kinds libFuzzer starts with: flip, insert, erase, duplicate a stretch,
// splice two seeds, put in a byte that matters to text formats.
std::string mutate(const std::vector<std::string>& seeds, std::mt19937_64& random) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  std::string out = seeds[pick(seeds.size())];
  static constexpr char kSpecial[] = "{}[]\"\\:,|$;=<>/&0123456789e-+.\n ";
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    const std::size_t at = pick(out.size() + 1);
    switch (random() % 6) {
      case 0:
        if (!out.empty()) out[pick(out.size())] ^= static_cast<char>(1u << (random() % 8));
        break;
      case 1: out.insert(at, 1, kSpecial[pick(sizeof kSpecial - 1)]); break;
      case 2: out.erase(at, pick(16) + 1); break;
      case 3: {
        const std::size_t from = pick(out.size() + 1);
        out.insert(at, out.substr(from, pick(64) + 1));
        break;
      }
      case 4: {
        const std::string& other = seeds[pick(seeds.size())];
        out = out.substr(0, at) + other.substr(pick(other.size() + 1));
        break;
      }
      default: out.insert(at, std::string(pick(64) + 1, kSpecial[pick(sizeof kSpecial - 1)])); break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 0;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) {
      mutations = std::strtol(argv[++i], nullptr, 10);
      continue;
    }
    const std::filesystem::path path(arg);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file()) seeds.push_back(readAll(entry.path()));
    } else {
      seeds.push_back(readAll(path));
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "usage: %s [--mutations N] SEED_FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  seeds.emplace_back();  // the empty input too
  for (const auto& seed : seeds) run(seed);
  std::mt19937_64 random(20261224);
  for (long n = 0; n < mutations; ++n) run(mutate(seeds, random));
  std::printf("%zu seeds and %ld mutations ran\n", seeds.size(), mutations);
  return 0;
}
