#pragma once
// Every clip the generator writes: its file name (without .wav) and how it is made.
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct Recipe {
  std::string name;
  std::function<Buffer()> make;
};

std::vector<Recipe> effectRecipes();  // Effects.cpp
std::vector<Recipe> musicRecipes();   // Music.cpp

}  // namespace soundgen
