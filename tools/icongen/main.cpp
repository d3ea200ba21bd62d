// icongen: draws the game's icon at every hicolor size.
//   icongen OUTDIR NAME SIZE...   write OUTDIR/<S>x<S>/apps/NAME.png for each size S
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include <stb/stb_image_write.h>

#include "tools/icongen/IconPainter.h"

// Checks the argument count, then takes the sizes in order, making each folder, rendering the
// picture and writing it as a PNG. The first bad size or failed write ends the run with status 1,
// leaving icons already written in place; too few arguments give status 2.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: icongen OUTDIR NAME SIZE...\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
      const int size = std::stoi(argv[i]);
      if (size < 16 || size > 1024) throw std::invalid_argument("size " + std::to_string(size) + " is not 16 to 1024");
      const std::string edge = std::to_string(size);
      const std::filesystem::path folder = out / (edge + "x" + edge) / "apps";
      std::filesystem::create_directories(folder);
      const auto pixels = icongen::renderIcon(size);
      const std::string file = (folder / (name + ".png")).string();
      // The last argument is the bytes per row, four for each pixel with no padding, matching
      // renderIcon's layout.
      if (stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) == 0)
        throw std::runtime_error("cannot write " + file);
    }
  } catch (const std::exception& e) {
    std::cerr << "icongen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
