// soundgen: writes every clip of the game as a 16-bit mono WAV file into a folder.
//   soundgen OUTDIR     write all clips (and a list of their names, clips.txt)
//   soundgen --list     print the names
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/AudioClip.h"
#include "tools/soundgen/Recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTDIR | --list\n";
    return 2;
  }
  std::vector<soundgen::Recipe> recipes = soundgen::effectRecipes();
  for (auto& r : soundgen::musicRecipes()) recipes.push_back(std::move(r));
  if (std::string(argv[1]) == "--list") {
    for (const auto& r : recipes) std::cout << r.name << '\n';
    return 0;
  }
  try {
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::ofstream list(out / "clips.txt");
    for (const auto& r : recipes) {
      rb::AudioClip clip;
      clip.name = r.name;
      clip.sampleRate = soundgen::kRate;
      clip.channels = 1;
      clip.samples = soundgen::toPcm(r.make());
      rb::writeWav(out / (r.name + ".wav"), clip);
      list << r.name << '\n';
    }
    if (!list) throw std::runtime_error("cannot write clips.txt");
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
